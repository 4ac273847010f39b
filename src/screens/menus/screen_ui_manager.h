#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_manager.h"
#include "platform/canvas/controls.h"
#include "screens/menus/timed_tween.h"

namespace zorva {

class CategoryListItem;

/// Runs the panels of a menu scene: it slides one out and another in, answers the back key, and starts play.
class ScreenUIManager : public Component {
 public:
  /// A panel, which is shown and hidden by switching its rectangle's object.
  struct Screen {
    std::string id;
    Ref<RectTransform> screenRect;
    /// Sprites and particles that move and show with it.
    std::vector<Ref<SceneObject>> worldObjects;
  };

  static constexpr std::string_view BoardScreenId = "board";
  static constexpr std::string_view CategoryListScreenId = "category_list";
  static constexpr std::string_view TitleScreenId = "title";
  static constexpr std::string_view OptionsScreenId = "options";
  static constexpr std::string_view LevelListScreenId = "level_list";
  static constexpr std::string_view NextLevelScreenId = "next_level";
  static constexpr std::string_view HelpScreenId = "help_screen";
  static constexpr std::string_view TutorialPopupScreenId = "tutorial_popup";
  static constexpr std::string_view LoadingScreenId = "loading_screen";
  static constexpr std::string_view BlankScreenId = "blank_screen";

  /// Whether Play leads to the level-select scene rather than to the older board.
  static inline auto& USE_NEW_LEVEL_SELECT_SCREEN = PerRun(true);

  std::vector<Screen> screens;
  /// The length of a slide, in milliseconds.
  int screenTransitionSpeed = 350;
  /// Off in a scene whose own screen answers the back key.
  bool handlesBackKey = true;
  /// Off in a scene whose first page stands under the title's id without being the title: the back key there
  /// leads to the title scene rather than out of the app.
  bool firstPageIsTitle = true;

  // All of these may be left empty.
  Ref<Slider> loadLevelSceneProgressBar;
  Ref<SceneObject> overlayCanvas;
  Ref<SceneObject> levelSelectBoard;
  Ref<SceneObject> loadingScreenBgr;
  Ref<SceneObject> categoryListContent;
  Template categoryListItemTemplate;

  // The next-level banner and the game panel's header, for scenes that have them.
  Ref<RectTransform> nextLevelScreen;
  Ref<Text> categoryText, levelText;
  Ref<Image> categoryIcon;
  Ref<Text> categoryTitleText, levelTitleText;
  Ref<Image> iconImage;

  // The panels.

  void ShowFirstScreen(bool startOnBoardScreen = false);
  void ShowBannerAd();
  void ShowLoadingScreenOnAppStart();
  void HideLoadingScreenOnAppStart();
  /// Null when no panel has that id.
  const Screen* GetScreen(std::string_view id) const;
  static void SetScreenVisibility(const Screen* screen, bool visible);
  /// False, and nothing moves, during another slide or when a panel is missing.
  bool Transition(std::string_view fromScreenId, std::string_view toScreenId, bool fromLeft);
  void OnTweenOutFinished(SceneObject& obj, const Tween::Bundle& bundleObjects);

  void OnHelpButtonClicked();
  void OnHelpBackButtonClicked();
  void OnOptionsButtonClicked();
  void OnOptionsBackButtonClicked();
  void OnGameScreenBackButtonClicked();
  void ShowCategoryScreen();
  void ShowLoadingSreen();
  void OnCategoryScreenBackButtonClicked();
  void OnLevelScreenBackButtonClicked();
  void GotoHomeScreen();

  // Leaving the scene.

  /// Straight into the first level on the very first game, and to the level selection ever after.
  void OnPlayButtonClicked();
  void OnLevelItemClicked(const std::string& categoryName, int levelNumber);
  void OnPlayInfiniteModeItemClicked();
  void LoadLevel();
  void GoToStstScreen();
  void LoadTitleScene();
  void OnWebButtonClicked();
  /// The hidden switch: it takes more than thirty presses.
  void EnableCheatMode();

  // The category list and the older board.

  void Initialize(const std::vector<CategoryInfo>& categories);
  void OnCategoryItemClicked(const std::string& categoryName, bool completed);
  void BoardCompleted(const std::string& category, int levelNumber, const Sprite& icon, int numberOfLevels,
                      int totalCompletedLevels);
  void UpdateDescriptionText(const std::string& category, int numberOfLevels, int totalCompletedLevels);
  void UpdateGameUI(const std::string& category, int levelNumber, const Sprite& icon);

 private:
  static constexpr bool kFromLeft = true, kFromRight = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void HandleBackKey();
  /// The level board's options, when they are open over it, close before the board does.
  bool CloseBoardOptions() const;
  bool IsShowing(std::string_view id) const;
  void SlideIn(const Screen& screen, float side);
  void SlideOut(const Screen& screen, float side);
  Tween& SlideX(SceneObject& object, float from, float to) const;
  Routine LoadSceneAsync();
  Routine CloseNextLevelScreen(std::string category);

  Ref<GameManager> gameManager;
  bool transitioning = false;
  std::string beforeOptionsScreenId{TitleScreenId};
  std::shared_ptr<SceneLoad> loadLevelSceneAsync;
  std::vector<CategoryInfo> categoryInfos, sortedCategoryInfos;
  std::map<std::string, Ref<CategoryListItem>> categoryListItems;
  int numberOfTimesCategoryScreenHasBeenShown = 0;
  int cheatButtonClickCount = 0;
};

}  // namespace zorva
