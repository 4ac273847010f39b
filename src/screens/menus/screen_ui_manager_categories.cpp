// The screen manager's category list, older level board and next-level banner.

#include "levelselect/list_items.h"
#include "levelselect/zorv_level_button.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/screen_controller.h"

namespace zorva {
namespace {

constexpr int kOpeningsBetweenInterstitials = 10;
constexpr int kKeepLevelNumber = -1;
constexpr float kBannerSlideMilliseconds = 500;
constexpr float kBannerStaySeconds = 1;

std::string LevelCaption(int levelNumber) { return fmt::format("Level {0}", levelNumber); }

}  // namespace

void ScreenUIManager::Initialize(const std::vector<CategoryInfo>& categories) {
  Log("ScreenUIManager::Initialize()");
  categoryInfos = categories;
  sortedCategoryInfos = categories;
  // The sort is stable, so categories of equal order keep their given sequence: orders 2, 1, 1 put
  // the second first, then the third, then the first.
  std::ranges::stable_sort(sortedCategoryInfos, {}, &CategoryInfo::order);
  categoryListItems.clear();
  // Without a template both lists are still filled, but no rows are made.
  if (!categoryListItemTemplate) return;

  const auto onClick = [self = Ref(this)](const std::string& category, bool completed) {
    self->OnCategoryItemClicked(category, completed);
  };
  for (const CategoryInfo& info : sortedCategoryInfos) {
    auto& row = Instantiate(categoryListItemTemplate, {.parent = categoryListContent, .active = true});
    const auto item = row.GetComponent<CategoryListItem>();
    item->Initialize(info.name, info.description, info.icon, onClick);
    // Kept by name for UpdateDescriptionText; of two categories with one name, only the later row
    // can be found.
    categoryListItems[info.name] = item;
  }
}

void ScreenUIManager::OnCategoryItemClicked(const std::string& categoryName, bool /*completed*/) {
  // The board comes only with its slide, so that a press which the running slide refuses changes nothing.
  if (transitioning) return;
  // The count passes 10 on the eleventh opening, which asks for an interstitial and starts again
  // from 0. Refused presses have returned above and are not counted.
  if (++numberOfTimesCategoryScreenHasBeenShown > kOpeningsBetweenInterstitials) {
    if (const auto screen = FindComponent<ScreenController>()) screen->ShowInterstitial(false);
    numberOfTimesCategoryScreenHasBeenShown = 0;
  }
  if (levelSelectBoard) {
    levelSelectBoard->SetActive(true);
    if (const auto board = levelSelectBoard->GetComponent<SectionController>()) board->Show();
  }
  Transition(TitleScreenId, BlankScreenId, kFromLeft);
  for (const auto& button : FindComponents<ZorvLevelButton>()) {
    button->UpdateText(categoryName, kKeepLevelNumber);
    // Assigning replaces the handler of an earlier opening, so a press is reported once however
    // often the board has been opened.
    button->onItemClicked = [self = Ref(this)](const std::string& category, int levelNumber) {
      self->OnLevelItemClicked(category, levelNumber);
    };
  }
}

// A category without a row is passed over, as happens when the list was not built.
void ScreenUIManager::UpdateDescriptionText(const std::string& category, int numberOfLevels,
                                            int totalCompletedLevels) {
  const auto row = categoryListItems.find(category);
  if (row != categoryListItems.end()) {
    row->second->UpdateDescriptionText(numberOfLevels, totalCompletedLevels);
  }
}

// Needs the game panel's header in the scene, as its three fields are used unchecked.
void ScreenUIManager::UpdateGameUI(const std::string& category, int levelNumber, const Sprite& icon) {
  categoryTitleText->text = category;
  levelTitleText->text = LevelCaption(levelNumber);
  iconImage->sprite = icon;
}

void ScreenUIManager::BoardCompleted(const std::string& category, int levelNumber, const Sprite& icon,
                                     int numberOfLevels, int totalCompletedLevels) {
  UpdateDescriptionText(category, numberOfLevels, totalCompletedLevels);
  categoryText->text = category;
  levelText->text = LevelCaption(levelNumber);
  categoryIcon->sprite = icon;

  const float width = nextLevelScreen->Size().x;
  // The banner waits one width to the right before it is switched on, so that it does not flash up
  // at its resting place.
  nextLevelScreen->SetAnchoredPosition({width, nextLevelScreen->AnchoredPosition().y});
  SetActive(nextLevelScreen, true);
  Tween::PositionX(nextLevelScreen->Object(), Tween::TweenStyle::EaseOut, width, 0, kBannerSlideMilliseconds)
      .SetUseRectTransform(true)
      .SetFinishCallback([self = Ref(this), category](SceneObject&, const Tween::Bundle&) {
        // The stay is counted from here, when the banner has fully arrived, and not from the start
        // of its slide.
        if (self) self->Run(self->CloseNextLevelScreen(category));
      });
}

// Takes the category by value, because the coroutine is still running after the callback that
// passed it has returned.
Routine ScreenUIManager::CloseNextLevelScreen(std::string category) {
  co_await Seconds(kBannerStaySeconds);
  // When StartLevel returns false, the category list comes back instead; the banner leaves in
  // either case.
  if (!gameManager->StartLevel(category)) Transition(BoardScreenId, CategoryListScreenId, kFromLeft);
  // The banner goes back the way it came and stays switched on, one width to the right, where
  // BoardCompleted would put it again.
  Tween::PositionX(nextLevelScreen->Object(), Tween::TweenStyle::EaseIn, 0, nextLevelScreen->Size().x,
                   kBannerSlideMilliseconds)
      .SetUseRectTransform(true);
}

}  // namespace zorva
