/*
 * Moves the win and pause boards in and out with tweens that run on unscaled time, so a stopped
 * game does not freeze them. Showing slides a board to the centre, and hiding switches it off and
 * sends it down from where it is.
 */
#include "legacy/game_screen/game_boards.h"

#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/tween.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kDropSeconds = 3.5f;
constexpr float kWinBoardDrop = 120;
constexpr float kPauseBoardDrop = 220;

}  // namespace

void GameBoard::SlideIn() {
  Object().SetActive(true);
  menu_sounds::Slide();
  // Ends a drop still under way, which would otherwise pull against this slide.
  tween::Stop(Object());
  tween::MoveAxesTo(Object(), {.x = 0, .y = 0},
                    {.time = kSlideSeconds, .ease = Ease::InOutBack, .ignoreTimeScale = true});
}

void GameBoard::Drop(float distance) {
  Object().SetActive(false);
  tween::Stop(Object());
  // The target is relative: a win board at y 0 heads for -120, and hiding it again from there aims
  // at -240.
  tween::MoveAxesTo(Object(), {.x = 0, .y = Object().Position().y - distance},
                    {.time = kDropSeconds, .ease = Ease::OutElastic, .ignoreTimeScale = true});
}

void GameBoard::Center() {
  tween::Stop(Object());
  // Keeps z, so the board stays at its depth.
  Object().SetPosition({0, 0, Object().Position().z});
}

void WinBoardController::OnStart() {
  particle = legacy::ComponentOf<ParticleSystem>(Util::FindInChildren(Object(), "Particle"));
  if (particle) particle->Stop();
}

void WinBoardController::Show() {
  SlideIn();
  if (particle) particle->Play();
}

void WinBoardController::Hide() {
  Drop(kWinBoardDrop);
  if (particle) particle->Stop();
}

void WinBoardController::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "HomeButton" && gameScreenController) gameScreenController->ShowInterstitial();
}

void PauseBoardController::Hide() { Drop(kPauseBoardDrop); }

void PauseBoardController::ShowWithoutTween() {
  Object().SetActive(true);
  Center();
}

}  // namespace zorva
