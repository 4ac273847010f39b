#include "content/cues.h"
#include "content/showcase/showcase_scenes.h"
#include "content/skins.h"
#include "foundation/game_manager.h"
#include "legacy/authoring/debug_behaviours.h"
#include "legacy/authoring/drop_object.h"
#include "legacy/authoring/level_lists.h"
#include "legacy/level_selector/base_controller.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/physics3d.h"
#include "screens/buttons/ggui_button.h"
#include "tower/level/level_file.h"

namespace zorva::content {
namespace {

using namespace theme;

// The tray that the objects drop into, in world units.
constexpr Vec3 kTraySize{9.2f, 4.8f, 5};
constexpr Vec3 kTrayMiddle{0, 2.7f, 0};
constexpr float kWallThickness = 4;
constexpr int kDroppedObjects = 5;
constexpr float kBallRadius = 0.8f;

void Tray() {
  auto& picture = Nudge(Box(Backboard("TrayPicture"), "Tray", Vec2(kTraySize) * kCanvasPerUnit),
                        Vec2(kTrayMiddle) * kCanvasPerUnit);
  Fill(picture, kPaper.WithAlpha(0.1f));
  Fill(Layer(picture, "Rim"), kPaper.WithAlpha(0.6f)).sprite = art::RoundedRing();

  auto& tray = SceneObject::Create("Tray");
  for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    auto& wall = tray.AddChild("Wall", kTrayMiddle + side * (kTraySize + kWallThickness) / 2.0f);
    wall.Add<BoxCollider>(glm::mix(kTraySize + kWallThickness, Vec3(kWallThickness), glm::abs(side)))
        .bounciness = 0.7f;
  }
}

SceneObject& Ball(const art::Skin& skin) {
  auto& ball = SceneObject::Create("Ball");
  ball.Add<Rigidbody>();
  ball.Add<SphereCollider>(kBallRadius).bounciness = 0.7f;
  // The picture is flat, so it follows only the part of the tumble that lies in the screen's plane.
  auto& picture = ball.AddChild("Picture");
  picture.Add<SpriteRenderer>(skin.Picture());
  EachFrame(ball, [&] { picture.SetRotation(TurnAboutZ(-glm::degrees(ball.Position().x / kBallRadius))); });
  return ball;
}

DropObject& Dropper() {
  auto& dropper = SceneObject::Create("DropObject").Add<DropObject>();
  dropper.DropLocation = dropper.Object().AddChild("DropLocation", kTrayMiddle);
  dropper.RandomForce = 5;
  for (size_t i = 0; i < kDroppedObjects; ++i) dropper.Objects.emplace_back(Ball(art::kSkins[i]));
  return dropper;
}

/// Above the tray, for those without keys.
void DropButton(DropObject& dropper) {
  static constexpr Vec2 kSize{160, 44};
  static constexpr float kGap = 10;
  auto& button = SceneObject::Create("DropButton").Add<GGUIButton>();
  button.buttonText = "Drop them all";
  button.OnPressedDelegate.Add(dropper, [&dropper] { dropper.drop(DropObject::kAll); });
  EachFrame(button.Object(), [&button] {
    const Vec3 rim = Camera::Main()->WorldToScreenPoint(kTrayMiddle + kTraySize.y / 2 * kUp);
    button.position = {{rim.x - kSize.x / 2, float(Display::Height()) - rim.y - kGap - kSize.y}, kSize};
  });
}

void Readouts(SceneObject& panel) {
  auto& debug = SceneObject::Create("Debug");
  auto& card = Card(panel, "Readouts");
  Text& rate = Stat(card, Icon::Clock, "Frame rate");
  Text& extremes = Stat(card, Icon::Stats, "Lowest, highest");
  Text& flag = Stat(card, Icon::Pause, "The P key's flag");
  EachFrame(debug, [&, &meter = debug.Add<HUDFPSOLD>(), &pauser = debug.Add<Pauser>()] {
    rate.text = meter.RateText();
    if (meter.WindowsCounted() > 0) extremes.text = fmt::format("{:.0f}, {:.0f}", meter.minFPS, meter.maxFPS);
    flag.text = pauser.IsPaused() ? "On" : "Off";
  });

  Switch(panel, "Vibration", debug.Add<LManager>(), LManager::SetEnableVibration)
      .SetIsOnWithoutNotify(LManager::GetEnableVibration());
}

/// Loads every level of the catalogue, and says what it finds.
std::string CheckLevels(LevelsData& list, const WuxLevelsData& ids) {
  list.levelsData.clear();
  for (const std::string& id : ids.levelsIdData) list.levelsData.push_back(LoadLevel(id));
  list.FillLevelNames();
  const auto unreadable = std::ranges::count(list.levelsData, nullptr);
  return fmt::format("{} levels: {} unreadable, {} repeated", ids.numOfLevels, unreadable,
                     list.CheckForDuplicates());
}

void Tools(SceneObject& panel) {
  auto& levels = SceneObject::Create("Levels");
  levels.Add<LevelsControl>();
  auto& list = levels.Add<LevelsData>();
  auto& ids = levels.Add<WuxLevelsData>();
  for (const CategoryInfo& stage : GameManager::instance->CategoryInfos()) {
    for (const std::string& name : stage.levelNames) {
      ids.levelsIdData.push_back(name);
      ids.levelsData.emplace_back(levels.AddChild(name).Add<WuxLevelData>().Object());
    }
  }

  auto& row = Row(panel, "Tools");
  Text& report = Named(Note(panel, "The level lists have not been checked yet."), "LevelReport");
  PrimaryButton(row, "CheckLevelsButton", "Check levels", list,
                [&] { report.text = CheckLevels(list, ids); });
  auto& tester = SceneObject::Create("TestController").Add<TestController>();
  SecondaryButton(row, "ConsentButton", "Consent", tester, [&tester] { tester.OnClick(0); });
}

/// These have nothing to show.
void Leftovers(Text& title) {
  auto& selector = SceneObject::Create("SelectLevelController").Add<SelectLevelController>();
  selector.sceneName = kWorkshopScene;
  selector.worldText = title;
  SceneObject::Create("AuthorsNote").Add<DestroyOnStart>();
  SceneObject::Create("Projectile").Add<Projectile>();
  SceneObject::Create("DemoBehaviour").Add<DemoBehaviour>();
}

}  // namespace

void Workshop() {
  auto& screen = ShowcaseScreen(art::Sky::Night);
  // Clear of the dropper's help text, which keeps its size in a low window.
  Nudge(*ContentOf(screen).FindChild("HomeButton"), {0, -kSpaceL});
  Tray();
  DropButton(Dropper());
  auto& panel = Pin(Panel(screen, "WorkshopPanel"), kMiddle);
  RectOf(panel).SetPivot(kTop).SetAnchoredPosition({0, kBannerHeight / 2});
  Leftovers(Body(panel, "Authoring and debugging"));
  Readouts(panel);
  Tools(panel);
}

}  // namespace zorva::content
