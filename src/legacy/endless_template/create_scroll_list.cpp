/*
 * Builds a shop of skins and keeps it in step with the points, unlocks and selection held by
 * `GameManager`. The list copies the saved unlocks into its entries and then makes one button per
 * entry; from there the buttons read and change the game state themselves. Neither side notifies
 * the other: changes are picked up by reading that state again on each frame.
 */
#include "legacy/endless_template/create_scroll_list.h"

#include "foundation/authored_list.h"
#include "foundation/game_manager.h"
#include "platform/input.h"
#include "platform/url_opener.h"

namespace zorva::inline Kestrava {

void SampleZorvaButton::OnCreate() {
  if (!instance) instance = this;
}

void SampleZorvaButton::Show(const Items& skin) {
  skinIndex = skin.skinIndex;
  starCost = skin.skinCost;
  cost->text = std::to_string(starCost);
  zorvaSkin->sprite = skin.skinSprite;
  ShowLock(!skin.unLock);
  tickImg->SetActive(skinIndex == GameManager::instance->selectedSkin);
  // Replaces the handlers the button has, so it must come before `OnStart` adds `ButtonPressed`,
  // or a press would no longer buy or select.
  button->onClick = skin.thingToDo;
  button->interactable = true;
}

void SampleZorvaButton::ShowLock(bool locked) {
  lockImg->SetActive(locked);
  costHolder->SetActive(locked);
}

void SampleZorvaButton::OnStart() {
  sound = GetComponent<AudioSource>();
  button->onClick.Add(*this, &SampleZorvaButton::ButtonPressed);
}

bool SampleZorvaButton::CheckSkin() {
  if (HasEntry(*this, "skinUnlocked", GameManager::instance->skinUnlocked, skinIndex)) return true;
  button->interactable = false;
  SetEnabled(false);
  return false;
}

void SampleZorvaButton::OnFrame() {
  if (!CheckSkin()) return;
  const GameManager& game = *GameManager::instance;
  // An owned skin costs nothing from now on, so the last line keeps it selectable however few
  // points are left. A locked one at 50 stays greyed out with 49 points.
  if (game.skinUnlocked[size_t(skinIndex)]) starCost = 0;
  // Only takes the tick away. `ButtonPressed` ticks the new choice, and the button chosen before
  // finds out here that the selection has moved on.
  if (skinIndex != game.selectedSkin) tickImg->SetActive(false);
  button->interactable = game.points >= starCost;
}

void SampleZorvaButton::ButtonPressed() {
  if (!CheckSkin()) return;
  GameManager& game = *GameManager::instance;
  if (!game.skinUnlocked[size_t(skinIndex)]) {
    // Having exactly the cost is enough: 50 points buy a skin at 50 and leave 0. A skin already
    // owned skips this block and is just selected.
    if (game.points < starCost) return;
    game.points -= starCost;
    game.skinUnlocked[size_t(skinIndex)] = true;
    ShowLock(false);
  }
  game.selectedSkin = skinIndex;
  tickImg->SetActive(true);
  Click();
}

void CreateScrollList::OnCreate() {
  if (!instance) instance = this;
}

void CreateScrollList::OnStart() {
  const GameManager& game = *GameManager::instance;
  totalPointsShopPanel->text = std::to_string(game.points);
  sound = GetComponent<AudioSource>();
  facebookLikeBtn->onClick.Add(*this, &CreateScrollList::FacebookLikeBtn);
  twitterFollowBtn->onClick.Add(*this, &CreateScrollList::TwitterFollowBtn);

  // Must run before the buttons are made, since `Show` reads `unLock` to draw the lock. It stops
  // at the end of the shorter list.
  for (int i = 0; i < std::ssize(game.skinUnlocked) && HasEntry(*this, "skins", skins, i); ++i) {
    skins[size_t(i)].unLock = game.skinUnlocked[size_t(i)];
  }
  for (const Items& skin : skins) {
    Instantiate(refButton, {.parent = scrollPanel}).GetComponent<SampleZorvaButton>()->Show(skin);
  }
}

void CreateScrollList::OnFrame() {
  const GameManager& game = *GameManager::instance;
  totalPointsShopPanel->text = std::to_string(game.points);
  if (game.fbBtnClicked) facebookLikeBtn->interactable = false;
  if (game.twitterBtnClicked) twitterFollowBtn->interactable = false;
  if (Input::KeyDown(Key::Escape) && shopPanel->IsActive()) {
    shopPanel->SetActive(false);
    // The menu would take the same press, with the shop gone, as the order to quit.
    Input::Consume();
  }
}

void CreateScrollList::HomeButton() {
  Click();
  shopPanel->SetActive(false);
}

void CreateScrollList::FacebookLikeBtn() { FollowLink(fbPageLink, GameManager::instance->fbBtnClicked); }

void CreateScrollList::TwitterFollowBtn() {
  FollowLink(twitterPageLink, GameManager::instance->twitterBtnClicked);
}

void CreateScrollList::FollowLink(const std::string& link, bool& wasFollowed) {
  Click();
  UrlOpener::Open(link);
  // Sets the flag in `GameManager` through the reference; `OnFrame` then disables the matching
  // button, which keeps the reward to one payment.
  wasFollowed = true;
  int& points = GameManager::instance->points;
  // 95 points become 105, while a total near the top of the int range stops there instead of
  // overflowing.
  points = SaturatingAdd(points, kLinkReward);
}

}  // namespace zorva::inline Kestrava
