#pragma once

#include <vector>

#include "screens/popups/wux_popup.h"

namespace zorva {

/// One showing of a popup.
struct PopupSet {
  Ref<WuxPopup> popup;
  PopupParameter parameter, parameter2;
  bool isStarted = false;
  bool isFinished = false;
};

/// Plays popups one at a time; of those that wait, the newest goes first.
class WuxPopupManager : public Component {
 public:
  bool AddPopup(WuxPopup& popup, PopupParameter param = {}, PopupParameter param2 = {});
  /// False while a popup plays or none waits.
  virtual bool PlayNext();
  virtual void StopAllPopups();

 private:
  virtual void OnPopupCompletedCallback(WuxPopup& popup);

  std::vector<PopupSet> popupSets;
  PopupSet currentPopupSet;
};

}  // namespace zorva
