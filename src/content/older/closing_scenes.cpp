// The two screens for a game that has been played to its end.

#include "content/older/kit/buttons.h"
#include "content/older/kit/focus.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/level_manager.h"
#include "foundation/util.h"
#include "legacy/boards/small_screens.h"
#include "services/consent/policy_link.h"

namespace zorva::content::older {
namespace {

constexpr float kBottomBarHeight = 3;
constexpr float kChampionScale = 1.6f;
/// The wider of two buttons that share a row of the card, and the other.
constexpr float kWideWidth = 4.4f;
constexpr float kNarrowWidth = kButtonWidth - kWideWidth - 0.2f;

/// The crowned player piece, standing at that height under bursts of confetti.
void Champion(SceneObject& root, float footY) {
  ParticleSystem& confetti = Confetti(root, "Confetti", {0, footY + 1.5f});
  confetti.playOnActivate = confetti.loop = true;
  confetti.duration = 3;
  PlayerPiece(root, {0, footY + kChampionScale * kPlayerHalfHeight}, art::Mood::Happy, kChampionScale);
  Symbol(root, Icon::Crown, {0, footY + 2.9f}, 1.6f, kGold);
}

/// Asks for a rating and offers the privacy page, through the game's one policy link.
void Links(SceneObject& parent, float y) {
  const Ref<PolicyLink> link = FindComponent<PolicyLink>();
  for (auto [name, x, face] : {std::tuple{"RateButton", -2.3f, Secondary("Rate us", Icon::Star, 4.2f)},
                               {"PrivacyButton", 2.3f, Secondary("Privacy", Icon::Lock, 4.2f)}}) {
    AddButton(parent, name, {x, y}, face).mButtonHandler = link;
  }
}

std::string TotalScore() {
  return fmt::format("Total score {}", Util::FormatNumber(LevelManager::GetTotalScore()));
}

}  // namespace

void GameWonScene() {
  Stage(art::Sky::Night);
  auto& screen = AddScreenController<GameWonScreenController>();
  screen.winGameSound = sounds::GameWon();
  screen.winGameSound2 = sounds::Reward();

  Champion(screen.Object(), 3);
  auto& card = Raised(screen.Object(), "Card", Rect::Around({0, -1.9f}, {kCardWidth, 9.8f}), kPaper);
  Words(card, "Title", "You made it!", {0, 3.8f}, kLarge);
  Words(card, "Text", fmt::format("That was the last level.\n{}", TotalScore()), {0, 2.2f}, kBody, kSlate);
  auto& home = AddButton(card, "BackButton", {0, 0}, Primary("Home", Icon::Home));
  AddButton(card, "MoreGamesButton", {(kWideWidth - kButtonWidth) / 2, -kButtonPitch},
            Secondary("More games", Icon::Grid, kWideWidth));
  AddButton(card, "SignupButton", {(kButtonWidth - kNarrowWidth) / 2, -kButtonPitch},
            Secondary("Sign up", Icon::Flag, kNarrowWidth));
  AddButton(card, "TwitterIcon", {-3.3f, -2 * kButtonPitch}, Round(Icon::Share, kMist));
  AddButton(card, "FacebookIcon", {-1.55f, -2 * kButtonPitch}, Round(Icon::Heart, kMist));
  AddButton(card, "QuitButton", {1.8f, -2 * kButtonPitch}, Secondary("Quit", Icon::Close, 4.4f));
  // There are no accounts to sign up for, but a tap deserves an answer.
  screen.signupPopUp = Notice("SignupNotice", {0, kFooterY}, Primary("No account needed", Icon::Heart));
  AddFocus(screen, home);
}

void WinGameScene() {
  Stage(art::Sky::Dusk);
  auto& screen = AddScreenController<WinGameScreenController>();
  SceneObject& root = screen.Object();

  Goal(root, -2);
  Champion(root, -2);
  Badge(root, "Title", "You win!", {0, 5.6f}, kLarge);
  Badge(root, "Score", TotalScore(), {0, 4});

  auto& bar = Group(root, "ScrollingPlaneBottomBar", {0, (kBottomBarHeight - kPage.y) / 2});
  Solid(bar, {kPage.x, kBottomBarHeight});
  auto& home = AddButton(bar, "BackButton", {-2.3f, 0}, Primary("Home", Icon::Home, 4.2f));
  LinkTo(kWorldMapScene, bar, "MapButton", {2.3f, 0},
         {.size = {4.2f, kButtonHeight}, .icon = Icon::Grid, .text = "Map"});
  Links(bar, kButtonPitch);
  AddFocus(screen, home);
}

}  // namespace zorva::content::older
