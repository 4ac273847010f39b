/*
 * Keeps waiting popups on a stack and the playing one in currentPopupSet; a popup's completion
 * event starts the next.
 */
#include "screens/popups/wux_popup_manager.h"

namespace zorva {

bool WuxPopupManager::AddPopup(WuxPopup& popup, PopupParameter param, PopupParameter param2) {
  popupSets.push_back({popup, std::move(param), std::move(param2)});
  // A popup added twice would otherwise report each end twice.
  popup.onPopupCompletedCallback.Clear();
  popup.onPopupCompletedCallback.Add(*this, &WuxPopupManager::OnPopupCompletedCallback);
  PlayNext();
  return true;
}

bool WuxPopupManager::PlayNext() {
  if ((currentPopupSet.isStarted && !currentPopupSet.isFinished) || popupSets.empty()) return false;
  currentPopupSet = std::move(popupSets.back());
  popupSets.pop_back();

  WuxPopup& popup = *currentPopupSet.popup;
  currentPopupSet.isStarted = true;
  popup.parameter = currentPopupSet.parameter;
  popup.parameter2 = currentPopupSet.parameter2;
  popup.Show();
  popup.Play();
  return true;
}

void WuxPopupManager::StopAllPopups() {
  if (currentPopupSet.popup) currentPopupSet.popup->Stop();
}

void WuxPopupManager::OnPopupCompletedCallback(WuxPopup& popup) {
  // Marked finished first, because PlayNext refuses to start anything while the current set is
  // unfinished.
  currentPopupSet.isFinished = true;
  popup.Hide();
  PlayNext();
}

}  // namespace zorva
