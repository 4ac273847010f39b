// Two presses in quick succession on the pages that slide: whatever a hasty player presses, and however soon
// after the first, the scene ends up on one page with something on it to press, or in another scene.

#include <fmt/ranges.h>

#include "foundation/zorv_game_level_manager.h"
#include "platform/device.h"
#include "screens/menus/screen_ui_manager.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

constexpr std::string_view kEscape = "Escape";
/// Frames between the two presses.
constexpr int kGaps[] = {1, 3, 6, 10};
constexpr int kFramesToSettle = 45;
/// Of the controls that are alike: one level that is open and one that is locked, say.
constexpr int kAlikeControls = 2;

std::string Describe(const std::vector<QuickPress>& presses) {
  std::string said;
  for (const auto& [what, framesAfter] : presses) said += fmt::format("{}, {} frames; ", what, framesAfter);
  return said;
}

/// Where the pairs begin: a scene's first page, or where one press on it leads.
struct Start {
  std::string scene;
  /// The name of a control of the first page, or the back key; empty for the first page itself.
  std::string first;
};

void PrintTo(const Start& start, std::ostream* out) {
  *out << start.scene << (start.first.empty() ? "" : " after " + start.first);
}

class QuickPressesJourney : public OlderScreensTest, public testing::WithParamInterface<Start> {
 protected:
  const std::string& Scene() const { return GetParam().scene; }

  /// What the player may press now: the back key, and every control within reach of a tap, though of the
  /// tiles and rows that differ only in their number or their place, the first two alone.
  static std::vector<std::string> WithinReach() {
    std::vector<std::string> presses{std::string(kEscape)};
    std::map<std::string, int> kinds;
    for (const auto& [label, object] : Labelled()) {
      if (!Driver::TapPoint(*object)) continue;
      const std::string& name = object->name;
      const std::string kind = name.substr(0, name.find_last_not_of("0123456789") + 1);
      if (++kinds[kind] <= kAlikeControls) presses.push_back(label);
    }
    return presses;
  }

  /// Opens the scene afresh and makes the presses. False when one of them is out of reach, or the scene has
  /// been left.
  bool Replay(const std::vector<QuickPress>& presses) {
    ZorvGameLevelManager::SetIsFirstGameToFalse();
    Open(Scene());
    for (const auto& [what, framesAfter] : presses) {
      if (Scenes::ActiveName() != Scene()) return false;
      if (what == kEscape) {
        driver->Press(Key::Escape);
      } else if (const std::optional<Vec2> point = TapPointOf(what)) {
        driver->Tap(*point);
      } else {
        return false;
      }
      Frames(framesAfter);
    }
    return Scenes::ActiveName() == Scene();
  }

  /// Once everything has played out: one page, or the board, or another scene.
  void ExpectOnePage(const std::vector<QuickPress>& presses) {
    Frames(kFramesToSettle);
    // A page or an ad of the platform's own stands in front, and the scene waits behind it.
    for (const char* close : {"BrowserBackButton", "AdCloseButton"}) {
      if (Device::IsCovered() && Driver::Reachable(close)) {
        Tap(close);
        Frames(kFramesToSettle);
      }
    }
    if (Scenes::ActiveName() != Scene()) return;
    const std::vector<std::string> shown = PagesShown();
    const bool onePage = shown.size() == 1 && shown[0] != ScreenUIManager::BlankScreenId;
    const bool board = shown == std::vector<std::string>{"blank_screen", "board"} ||
                       shown == std::vector<std::string>{"blank_screen", "board", "board options"};
    EXPECT_TRUE(onePage || board) << Describe(presses) << "shows "
                                  << fmt::format("{}", fmt::join(shown, ", "));
    EXPECT_GT(WithinReach().size(), 1u) << Describe(presses) << "leaves nothing to press";
    EXPECT_LE(FocusShownOn().size(), 1u)
        << Describe(presses) << "shows the focus on " << fmt::format("{}", fmt::join(FocusShownOn(), ", "));
  }

  /// The label of the first control of that name that a tap would reach.
  static std::optional<std::string> LabelOf(std::string_view name) {
    for (const auto& [label, object] : Labelled()) {
      if (object->name == name && Driver::TapPoint(*object)) return label;
    }
    return std::nullopt;
  }

 private:
  /// The active objects by their paths, with a count behind those that share one, such as the rows of a list.
  static std::vector<std::pair<std::string, Ref<SceneObject>>> Labelled() {
    std::vector<std::pair<std::string, Ref<SceneObject>>> labelled;
    std::map<std::string, int> seen;
    for (const Ref<SceneObject>& object : ActiveObjects()) {
      const std::string path = object->Path();
      const int earlier = seen[path]++;
      labelled.emplace_back(earlier == 0 ? path : fmt::format("{} ({})", path, earlier + 1), object);
    }
    return labelled;
  }

  static std::optional<Vec2> TapPointOf(const std::string& label) {
    for (const auto& [each, object] : Labelled()) {
      if (each == label) return Driver::TapPoint(*object);
    }
    return std::nullopt;
  }
};

// The presses of each first page that stay in the scene: the others load the title, a level or the scores.
INSTANTIATE_TEST_SUITE_P(OlderScreens, QuickPressesJourney,
                         testing::Values(Start{"BoardTitleScene", ""}, Start{"BoardTitleScene", "PlayButton"},
                                         Start{"BoardTitleScene", "HelpButton"},
                                         Start{"BoardTitleScene", "OptionsButton"},
                                         Start{"BoardTitleScene", "Escape"}, Start{"CategoryListScene", ""},
                                         Start{"CategoryListScene", "CategoryRow"}),
                         [](const auto& start) {
                           return start.param.scene + (start.param.first.empty() ? "" : "After") +
                                  start.param.first;
                         });

TEST_P(QuickPressesJourney, EveryPairOfPressesEndsOnOnePageWithSomethingToPress) {
  Open("WinGameScene");
  std::vector<QuickPress> start;
  if (!GetParam().first.empty()) {
    ASSERT_TRUE(Replay({}));
    const std::optional<std::string> first =
        GetParam().first == kEscape ? std::string(kEscape) : LabelOf(GetParam().first);
    ASSERT_TRUE(first) << GetParam().first << " is out of reach";
    start.push_back({*first, kFramesToSettle});
  }
  ASSERT_TRUE(Replay(start)) << "the first press stays in the scene";

  for (const std::string& first : WithinReach()) {
    for (const int gap : kGaps) {
      std::vector<QuickPress> presses = start;
      presses.push_back({first, gap});
      if (!Replay(presses)) continue;
      for (const std::string& second : WithinReach()) {
        std::vector<QuickPress> both = presses;
        both.push_back({second, 0});
        if (!Replay(both)) continue;
        ExpectOnePage(both);
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace zorva
