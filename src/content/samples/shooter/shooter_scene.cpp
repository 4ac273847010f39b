/*
 * Builds the shooter sample: a camera looking straight down, scrolling stars and planets, a
 * trigger box around the field, the player's ship, the waves and the controls. ShooterScene passes
 * the controller made by Waves to Hud, where a ShooterDirector is tied to it. In each late frame
 * the director sets the controller's spawn wait and depth, and chooses the dialog to show. Pausing
 * has no flag of its own: a time scale of zero is the paused state, and the director reads it back
 * from there.
 */
#include "content/samples/sample_parts.h"
#include "content/samples/sample_scenes.h"
#include "content/samples/shooter/ships.h"
#include "legacy/shooter/destruction.h"
#include "legacy/shooter/motion.h"
#include "platform/device.h"

namespace zorva::content {
namespace {

using namespace samples;
using namespace Starweft;
using namespace theme;

constexpr float kViewHalfHeight = 10;
constexpr float kCameraHeight = 10;
/// Just out of sight: as far forward as hazards live, and as far as they may appear.
constexpr float kSpawnZ = kViewHalfHeight + 1.5f;
/// From the bar's lower edge to where a hazard appears: more than the largest hazard's half size.
constexpr float kBarClearance = 1.3f;
constexpr float kLaneHalfWidth = 5.7f;
constexpr float kWidestView = 80;

// The seconds between two hazards shrink from the first to the last over a minute.
constexpr float kFirstSpawnWait = 0.6f;
constexpr float kLastSpawnWait = 0.32f;
constexpr float kRampSeconds = 60;

/// Quickens the waves, keeps them clear of the bar along the top, and shows the dialog that the state of the
/// game calls for.
class ShooterDirector : public Component {
 public:
  Ref<GameController> game;
  Ref<SceneObject> pauseDialog, gameOverDialog;
  Ref<Text> finalScore;
  /// The controls along the top, which no hazard may fly under.
  std::vector<Ref<RectTransform>> topBar;

  void Pause() { Time::SetScale(0); }
  void Resume() { Time::SetScale(1); }

 private:
  /// The world depth of the bar's lower edge, which moves with the window's shape.
  float BelowTopBar() const {
    // Screen heights grow upwards, so the bar's edge is the smallest lower edge among its
    // controls. Starting from the window's height makes an empty list mean the top of the window.
    // The camera looks down with forward as its up, which is why a screen height turns into a z.
    float lowest = float(Display::Height());
    for (const Ref<RectTransform>& control : topBar) lowest = std::min(lowest, control->ScreenRect().min.y);
    return Camera::Main()->ScreenToWorldPoint({0, lowest}).z;
  }

  void OnLateFrame() override {
    // After 30 seconds, halfway up the ramp, the wait is 0.46.
    game->spawnWait = Lerp(kFirstSpawnWait, kLastSpawnWait, Time::SinceSceneLoad() / kRampSeconds);
    // Hazards start out of sight at 11.5 unless the bar reaches lower. With its edge at z = 8 they
    // appear at 8 - 1.3 = 6.7.
    game->spawnValues.z = std::min(kSpawnZ, BelowTopBar() - kBarClearance);
    const bool paused = Time::Scale() == 0;
    pauseDialog->SetActive(paused);
    // A pause wins over the end of the game, so the two dialogs are never up together.
    gameOverDialog->SetActive(game->isGameOver && !paused);
    finalScore->text = game->scoreText->text;
  }
};

SceneObject& Scroller(std::string name, float speed, float repeat) {
  auto& object = SceneObject::Create(std::move(name));
  auto& scroller = object.Add<BGScroller>();
  // The sign is turned so that callers give a positive speed for a layer that drifts backwards,
  // down the screen. What a layer shows has to look the same again after `repeat` units, or a jump
  // is seen when it starts over.
  scroller.scrollSpeed = -speed;
  scroller.tileSizeZ = repeat;
  return object;
}

void Stars(float speed, float scale, float opacity) {
  const Sprite stars = Art("shooter/stars");
  // The width serves as the step in both directions, so the picture has to be square.
  const float tileSize = stars.LocalRect().size.x * scale;
  auto& layer = Scroller("Stars", speed, tileSize);
  // The rows begin one half tile outside the view. With tiles of 8 the first is centred on -14 and
  // ends at the view's edge, -10, which leaves a spare row for the layer's movement.
  for (float z = -kViewHalfHeight - tileSize / 2; z < kViewHalfHeight + tileSize / 2; z += tileSize) {
    for (float x = -kWidestView / 2; x < kWidestView / 2; x += tileSize) {
      auto& tile = FlatChild(layer, "Tile", {x, 0, z});
      tile.SetLocalScale(Vec3(scale));
      tile.Add<SpriteRenderer>(stars, kWhite.WithAlpha(opacity)).sortingOrder = -2;
    }
  }
}

void Planets() {
  constexpr float kRepeat = 44;
  const std::array<std::tuple<Vec3, float, Color>, 4> planets{{{{3.4f, 0, 4}, 1, Color::Hex(0x39428f)},
                                                               {{-11, 0, -2}, 1.5f, Color::Hex(0x5a4fa8)},
                                                               {{-3.2f, 0, 24}, 0.7f, Color::Hex(0x28597f)},
                                                               {{12, 0, 17}, 0.9f, Color::Hex(0x2f7890)}}};
  auto& layer = Scroller("Planets", 0.9f, kRepeat);
  for (const auto& [position, scale, color] : planets) {
    // A second copy one repeat further back takes over the first one's place when the layer starts
    // over. The planet at z = 4 has its twin at 4 - 44 = -40.
    for (const float back : {0.0f, kRepeat}) {
      auto& planet = FlatChild(layer, "Planet", position - kForward * back);
      planet.SetLocalScale(Vec3(scale));
      planet.Add<SpriteRenderer>(Art("shooter/planet"), color).sortingOrder = -1;
    }
  }
}

void Space() {
  Camera& camera = MainCamera(kViewHalfHeight);
  camera.Object().SetPosition(kUp * kCameraHeight);
  // Looks down with forward at the top of the screen, so x runs across the view and z runs up it.
  camera.Object().SetRotation(LookRotation(-kUp, kForward));
  Sky(camera, art::Sky::Night).sprite = Art("shooter/space");
  // The second layer is faster, larger and brighter than the first, which makes it look nearer.
  Stars(0.5f, 1, 0.6f);
  Stars(1.8f, 1.5f, 0.8f);
  Planets();

  auto& boundary = SceneObject::Create(std::string(DestroyByContact::kBoundaryName));
  // Centred on the origin, it is 2 * 11.5 + 1 = 24 deep and ends at z = 12, half a unit beyond the
  // furthest spawn. Hazards therefore start inside it; moving the spawn line keeps that true, as
  // both use kSpawnZ.
  boundary.Add<BoxCollider>(Vec3(3 * kLaneHalfWidth, kCameraHeight, 2 * kSpawnZ + 1)).isTrigger = true;
  boundary.Add<DestroyByBoundary>();
}

GameController& Waves() {
  auto& game = SceneObject::Create("GameController").Add<GameController>();
  game.hazards = Hazards();
  // The width is the ship's own range, so hazards appear where it can meet them. The depth and the
  // spawn wait are only first values, which the director replaces as the game runs.
  game.spawnValues = {kField.xMax, 0, kSpawnZ};
  game.itemPerHazardCount = 3;
  game.spawnWait = kFirstSpawnWait;
  game.startWait = 1.5f;
  game.waitWave = 1;
  return game;
}

SceneObject& GameOverDialog(SceneObject& screen, ShooterDirector& director) {
  GameController& game = *director.game;
  auto& dialog = Dialog(screen, "GameOverPanel", "");
  Picture(dialog, "Pilot", art::Player(art::Mood::Worried), Vec2(220));
  game.gameOverText = Heading(dialog, "Game over");
  director.finalScore = Label(dialog, Icon::Star, "");
  game.restartButton =
      PrimaryButton(dialog, "RestartButton", {Icon::Retry, "Restart"}, game, &GameController::Restart);
  HomeButton(dialog);
  return dialog;
}

SceneObject& PauseDialog(SceneObject& screen, ShooterDirector& director) {
  auto& dialog = Dialog(screen, "PausePanel", "Paused");
  PrimaryButton(dialog, "ResumeButton", {Icon::Play, "Resume"}, director, &ShooterDirector::Resume);
  HomeButton(dialog);
  return dialog;
}

void Hud(GameController& game) {
  auto& screen = SampleScreen();
  auto& director = screen.Add<ShooterDirector>();
  // Set before the dialogs are built, because GameOverDialog reads the controller from the
  // director.
  director.game = game;
  game.scoreText = Pin(Named(Badge(screen, Icon::Star, ""), "Score"), kTop, Vec2(kSpaceL));
  auto& pause =
      Pin(PointerOnly(IconButton(screen, "PauseButton", Icon::Pause, director, &ShooterDirector::Pause)),
          kTopRight);
  // A control added along the top has to be listed here too, or hazards may appear beneath it.
  director.topBar = {RectOf(Whole(*game.scoreText)), RectOf(Whole(pause)),
                     RectOf(*ContentOf(screen).FindChild("HomeButton"))};
  Pin(Hint(screen, "Point to steer, hold to fire"), kBottom, Vec2(kSpaceL));
  director.gameOverDialog = GameOverDialog(screen, director);
  director.pauseDialog = PauseDialog(screen, director);
}

}  // namespace

void ShooterScene() {
  Space();
  PlayerShip();
  Hud(Waves());
}

}  // namespace zorva::content
