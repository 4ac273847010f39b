// The HUD bar over a small drop: the player piece falls through a column of stars.

#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/util.h"
#include "legacy/hud/game_ui.h"
#include "legacy/hud/health_bar.h"
#include "legacy/hud/score_effects.h"
#include "legacy/screen_helpers.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "screens/buttons/special_buttons.h"
#include "screens/effects/particle_bursts.h"
#include "screens/scene_names.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

constexpr int kStars = 4;
constexpr int kScorePerStar = 25;
constexpr float kFloorY = -4.6f;
constexpr float kStartY = 4.4f;
constexpr float kStarPitch = 1.7f;
// The clock holds at 59 minutes and 59 seconds instead of going on to an hour.
constexpr float kLongestTime = 3599;
/// The bar spaces its buttons by their colliders, so these are larger than the faces.
constexpr float kSlotSize = 1.9f;
/// The bar puts the popup's collider against the screen's left edge, and its card stands a little in from it.
constexpr Vec2 kHelpSize{4.8f, 1.9f};
constexpr Vec2 kHelpCardSize{4.2f, 1.5f};
/// Across from the count of the stars left.
constexpr float kHelpY = 2.6f;

// The three texts start empty. The shadows are set off by 0.04 to either side and 0.05 down, which
// gives the gold text an edge on both sides.
void BuildPopup(SceneObject& object) {
  auto& popup = object.Add<ScorePopupItem>();
  popup.myShadowTextMeshLeft = Words(object, "ShadowLeft", "", {-0.04f, -0.05f}, kLarge);
  popup.myShadowTextMeshRight = Words(object, "ShadowRight", "", {0.04f, -0.05f}, kLarge);
  popup.myTextMesh = Words(object, "Text", "", {0, 0}, kLarge, kGold);
}

/// Answers the bar's buttons and keeps the score.
class StarDrop : public ScreenController {
 public:
  // The scene's building functions fill all these references. They must be set before the first
  // frame, since OnStart already uses the bar and both gauges.
  Ref<GameUI> hud;
  Ref<Rigidbody2D> player;
  Ref<SceneObject> halo;
  Ref<TextMesh> clock;
  Ref<HealthBar> starsLeft, starsTaken;
  Ref<GenericButton> dropButton;
  Ref<SceneObject> helpPopup;

  // Runs once for each star that reports a hit. The first three only raise the count; the fourth
  // goes on to the win.
  void Collect(Vec3 where) {
    const Template popup{"ScorePopup", BuildPopup};
    // The popup appears 1.8 to the left of the star, clear of the falling piece.
    Instantiate(popup, {.position = where - kRight * 1.8f})
        .GetComponent<ScorePopupItem>()
        ->BringItForward(kScorePerStar);
    ShowStars(taken_ + 1);
    if (taken_ < kStars) return;
    player->GetComponent<SpriteRenderer>()->sprite = art::Player(art::Mood::Happy);
    // Only the caption changes. The button is still named "DropButton", so the click handler tells
    // the two uses apart by the count.
    dropButton->SetText("Again");
    hud->HideAfterWin();
    // The bar has just been put away, so the focus must not stay on one of its buttons.
    MoveFocus(*GetComponent<ButtonController>(), *dropButton);
  }

  void HandleButtonClick(GenericButton& button) override {
    const std::string& name = button.Name();
    // Undo and Again both load the scene afresh, which resets the piece, the stars, the clock and
    // the gauges together.
    if (name == "UndoButton" || (name == "DropButton" && taken_ == kStars)) {
      Scenes::Load(Scenes::ActiveName());
    } else if (name == "DropButton") {
      // The piece hangs still as a kinematic body until this hands it over to gravity. A second
      // tap during the fall sets the same type again.
      player->SetType(BodyType::Dynamic);
      helpPopup->SetActive(false);
    } else if (name == "ShowMovableButton" || name == "HideMovableButton") {
      MarkMovable(name == "ShowMovableButton");
    }
  }

 private:
  void OnStart() override {
    ScreenController::OnStart();
    // StarGauge gives both gauges a default of 4, so this sets the taken one to 0.
    ShowStars(0);
    hud->HideBar(false);
    hud->ShowBar();
    LinkButtons();
  }

  void OnFrame() override {
    // Counts from the loading of the scene, so the time before the drop is included and a win does
    // not stop it.
    clock->text = Util::GetTimeTextFromSeconds(std::min(Time::SinceSceneLoad(), kLongestTime));
    if (!legacy::BackKeyDown()) return;
    // The back key closes the options before it leaves.
    if (const auto options = FindComponent<OptionsDialogController>(); options && options->IsVisible()) {
      options->Show(false);
    } else {
      LoadingScreenController::LoadThrough(kTitleScene);
    }
  }

  /// In order rather than by place, because the bar moves them about.
  void LinkButtons() {
    const Buttons buttons = ButtonsOn(Object());
    LinkInOrder(buttons);
    for (const auto& button : buttons) {
      // Left follows down and right follows up, so all four directions walk the same list. This
      // copies the links that LinkInOrder has just made and has to come after it.
      button->tabbingLeft = button->tabbingDown;
      button->tabbingRight = button->tabbingUp;
    }
  }

  // The one place that changes the count, so the two gauges always add up to kStars: 3 taken
  // leaves 1.
  void ShowStars(int taken) {
    taken_ = taken;
    starsTaken->SetValue(taken);
    starsLeft->SetValue(kStars - taken);
  }

  // The two buttons take turns in the bar. Marking puts "HideMovableButton" in place of the one
  // just pressed, so the focus moves to its opposite.
  void MarkMovable(bool marked) {
    halo->SetActive(marked);
    hud->isShowMovableButtonActive = !marked;
    hud->ShowBar();
    const auto opposite = FindObject(marked ? "HideMovableButton" : "ShowMovableButton");
    MoveFocus(*GetComponent<ButtonController>(), *opposite->GetComponent<GenericButton>());
  }

  int taken_ = 0;
};

/// Tells the screen when the player reaches its star.
class ScoringStar : public Component {
  void OnZoneEntered(Collider2D&) override { FindComponent<StarDrop>()->Collect(Object().Position()); }
};

void Star(SceneObject& root, float y) {
  SceneObject& star = Symbol(root, Icon::Star, {0, y}, 1.3f, kGold).Object();
  star.name = "Star";
  // A trigger reports the piece without stopping it, so it can fall on to the next star.
  star.Add<CircleCollider2D>(0.4f).isTrigger = true;
  star.Add<AudioSource>().clip = sounds::Ding();
  star.Add<BurstingObjectScript>();
  star.Add<StarScript>();
  star.Add<ScoringStar>();
  Sparks(star);
}

void Playfield(SceneObject& root, StarDrop& drop) {
  // This collider is solid, unlike those of the stars, and ends the fall.
  Goal(root, kFloorY).Add<BoxCollider2D>(art::kBaseSize);
  // The stars hang at 2.4, 0.7, -1 and -2.7, all between the piece and the goal.
  for (int star = 1; star <= kStars; ++star) Star(root, kStartY - 0.3f - float(star) * kStarPitch);

  SpriteRenderer& halo = Paint(Group(root, "Halo"), art::Glow(), 5, kPaper);
  SceneObject& player = PlayerPiece(root, {0, kStartY}, art::Mood::Calm).Object();
  player.tag = "Player";
  player.Add<CircleCollider2D>(kPlayerHalfHeight);
  drop.player = player.Add<Rigidbody2D>();
  // Without this, gravity would take the piece before the drop button is pressed.
  drop.player->SetType(BodyType::Kinematic);
  drop.halo = halo.Object();
  // The glow was made at the root's origin. Keeping its local placement of zero centres it on the
  // piece, and it then falls along with it.
  drop.halo->SetParent(player, Keep::LocalPlacement);
  drop.halo->SetActive(false);
}

// The buttons are all made at {0, 0}, because the bar arranges them. The names given to them are
// what StarDrop compares on a click.
template <class Kind = RubberButton>
void BarButton(SceneObject& bar, std::string name, Icon icon, Color color = kPaper) {
  const auto collider =
      AddButton<Kind>(bar, std::move(name), {0, 0}, Round(icon, color)).template GetComponent<BoxCollider>();
  collider->size.x = collider->size.y = kSlotSize;
}

/// An icon on a pill, with room beside it.
SceneObject& Readout(SceneObject& bar, std::string name, Icon icon, float width) {
  // The collider is 0.8 wider than the pill, which leaves 0.4 free at each end. For the clock, a
  // pill of 3 gets a collider of 3.8.
  auto& readout = Solid(Group(bar, std::move(name)), {width + 0.8f, kSlotSize});
  Plate(readout, "Pill", Rect::Around({0, 0}, {width, 1}), kInk.WithAlpha(0.8f), 0.5f);
  Symbol(readout, icon, {0.6f - width / 2, 0}, 0.6f, kGold);
  return readout;
}

// Returns the base type for either kind, so that the screen can treat the plain and the text gauge
// alike.
template <class Kind>
HealthBar& StarGauge(SceneObject& parent, std::string name, Vec2 at, float width) {
  auto& gauge = Gauge<Kind>(parent, std::move(name), at, width);
  gauge.defaultValue = kStars;
  return gauge;
}

/// Says what to do until the piece is dropped.
void HelpPopup(SceneObject& hud, StarDrop& drop) {
  auto& popup = Solid(Group(hud, "HelpPopup", {0, kHelpY}), kHelpSize);
  Raised(popup, "Card", Rect::Around({0, 0}, kHelpCardSize), kPaper);
  Symbol(popup, Icon::Help, {0.45f - kHelpCardSize.x / 2, 0}, 0.7f, kTeal);
  Words(popup, "Text", "Drop the piece\nto catch stars", {0.3f, 0}, kSmall);
  drop.helpPopup = popup;
}

void Hud(SceneObject& root, StarDrop& drop) {
  auto& hud = Group(root, "HUD");
  auto& bar = Group(hud, "Bar");
  BarButton<OptionsButton>(bar, "OptionsButton", Icon::Gear);
  BarButton(bar, "UndoButton", Icon::Retry);
  BarButton(bar, "ShowMovableButton", Icon::Hand);
  BarButton(bar, "HideMovableButton", Icon::Hand, kGold);
  // A drop has nothing to zoom, and the bar parks these out of sight.
  BarButton(bar, "ZoomInButton", Icon::ChevronUp);
  BarButton(bar, "ZoomOutButton", Icon::ChevronDown);

  drop.starsTaken =
      StarGauge<HealthTextBar>(Readout(bar, "SphereStat", Icon::Star, 4.4f), "StarsTaken", {0.4f, 0}, 2.8f);
  drop.clock = Words(Readout(bar, "Timer", Icon::Clock, 3), "Time", "00:00", {0.35f, 0}, kBody, kPaper);
  HelpPopup(hud, drop);
  // Added last, when the bar and everything on it are already there.
  drop.hud = hud.Add<GameUI>();
}

void StarsLeft(SceneObject& root, StarDrop& drop) {
  auto& side = Group(root, "StarsLeft", {3.3f, 2.6f});
  auto& shadow = Words(side, "Shadow", "Stars left", {0, 0}, kSmall, kInk).Object().Add<ScoreShadow>();
  shadow.guiCopy = Words(side, "Caption", "Stars left", {0, 0.65f}, kSmall, kPaper).Object();
  drop.starsLeft = StarGauge<HealthBar>(side, "Gauge", {0, 0}, 2.8f);
}

}  // namespace

void HudScene() {
  Stage(art::Sky::Night).Object().name = "GUICamera";
  auto& drop = AddScreenController<StarDrop>();
  SceneObject& root = drop.Object();

  Playfield(root, drop);
  StarsLeft(root, drop);
  Hud(root, drop);
  drop.dropButton = AddButton(root, "DropButton", {0, kFooterY}, Primary("Drop", {}, 5));
  LinkTo(kTitleScene, root, "BackButton", {kSideX, kFooterY}, Round(Icon::Home));
  // Collects the buttons under the root, so it has to follow the last one made.
  AddFocus(drop, ButtonsOn(root), *drop.dropButton);
  OptionsDialog(false);
}

}  // namespace zorva::content::older
