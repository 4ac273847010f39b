#include "content/cues.h"
#include "content/showcase/showcase_scenes.h"
#include "content/skins.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "foundation/klonder/klonder_terrain.h"
#include "legacy/authoring/debug_behaviours.h"
#include "legacy/authoring/drop_object.h"
#include "legacy/authoring/level_lists.h"
#include "legacy/level_selector/base_controller.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/physics3d.h"
#include "screens/buttons/ggui_button.h"
#include "services/consent/gdpr_dialog_controller.h"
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
constexpr Range kLandingSpeeds{1, 9};
constexpr Color kWoodColor = Color::Hex(0xc98b52);
constexpr Color kWaterColor = Color::Hex(0x5fa8e8);
constexpr float kFloorStripe = 14;

std::shared_ptr<KlonderMaterial> SurfaceOfType(std::string name, int typeKey) {
  auto surface = std::make_shared<KlonderMaterial>();
  surface->name = std::move(name);
  surface->MaterialTypeKey = typeKey;
  return surface;
}

/// What a ball sounds like against another ball and against each half of the floor. The walls have no sound
/// of their own, so it is silent against them.
KlonderMaterialPtr BallSound() {
  auto ball = SurfaceOfType("Ball", KlonderTypeList::kHard);
  ball->RelativeVelocityThreshold = kLandingSpeeds;
  ball->AudioSets = {{.Key = KlonderTypeList::kHard, .Impacts = sounds::Impacts()},
                     {.Key = KlonderTypeList::kSoft, .Impacts = {sounds::Splash()}}};
  ball->Activate();
  return ball;
}

/// The floor is wood on its left half and water on its right, and each half sounds like what it is.
void SoundingFloor(SceneObject& floor, SceneObject& picture) {
  // The texture map reaches in x and z from the tray's corner.
  auto& textures = floor.AddChild("Textures");
  textures.SetPosition({kTrayMiddle.x - kTraySize.x / 2, 0, kTrayMiddle.z - kTraySize.z / 2});
  auto& ground = floor.Add<KlonderTerrain>();
  ground.Terrain = textures.Add<Terrain>();
  ground.Terrain->size = kTraySize;
  ground.Terrain->alphamapSize = {2, 1};
  ground.Terrain->textureCount = 2;
  ground.Terrain->alphamaps = {1, 0, 0, 1};
  ground.SoundMaterials = {SurfaceOfType("Wood", KlonderTypeList::kHard),
                           SurfaceOfType("Water", KlonderTypeList::kSoft)};

  const Vec2 half{kTraySize.x * kCanvasPerUnit / 2, kFloorStripe};
  for (const auto& [anchor, color] : {std::pair{kBottomLeft, kWoodColor}, {kBottomRight, kWaterColor}}) {
    Pin(Fill(Box(picture, "Floor", half), color, kFloorStripe / 2), anchor, Vec2(0));
  }
}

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
    if (side == -kUp) SoundingFloor(wall, picture);
  }
}

SceneObject& Ball(const art::Skin& skin, const KlonderMaterialPtr& sound) {
  auto& ball = SceneObject::Create("Ball");
  ball.Add<Rigidbody>();
  ball.Add<SphereCollider>(kBallRadius).bounciness = 0.7f;
  auto& knocks = ball.Add<KlonderObject>();
  knocks.SoundMaterial = sound;
  // So that each knock comes from where the ball lands.
  knocks.PlayClipAtPoint = true;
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
  const KlonderMaterialPtr sound = BallSound();
  for (size_t i = 0; i < kDroppedObjects; ++i) dropper.Objects.emplace_back(Ball(art::kSkins[i], sound));
  return dropper;
}

/// What draws itself over every canvas or reads the keys whatever covers it stands aside while the consent
/// dialog is up, so that the scene behind the dialog takes neither taps nor keys.
void WaitBehindConsent(SceneObject& holder, std::vector<Ref<Component>> parts) {
  EachFrame(holder, [parts = std::move(parts)] {
    for (const Ref<Component>& part : parts) part->SetEnabled(!GDPRDialogController::isVisible);
  });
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
  WaitBehindConsent(button.Object(), {dropper, button});
}

void Readouts(SceneObject& panel) {
  auto& debug = SceneObject::Create("Debug");
  // Above the readouts, and not right against the tools' row: the switch's line is as wide as the panel, so
  // just above a button it would seem to the arrows to lie on that button's right as well.
  Switch(panel, "Vibration", debug.Add<LManager>(), LManager::SetEnableVibration)
      .SetIsOnWithoutNotify(LManager::GetEnableVibration());
  auto& card = Card(panel, "Readouts");
  Text& rate = Stat(card, Icon::Clock, "Frame rate");
  Text& extremes = Stat(card, Icon::Stats, "Lowest, highest");
  Text& flag = Stat(card, Icon::Pause, "The P key's flag");
  auto& meter = debug.Add<HUDFPSOLD>();
  auto& pauser = debug.Add<Pauser>();
  WaitBehindConsent(debug, {pauser});
  EachFrame(debug, [&] {
    rate.text = meter.RateText();
    if (meter.WindowsCounted() > 0) extremes.text = fmt::format("{:.0f}, {:.0f}", meter.minFPS, meter.maxFPS);
    flag.text = pauser.IsPaused() ? "On" : "Off";
  });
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
