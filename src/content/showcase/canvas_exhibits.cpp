/*
 * Builds the gallery's page of canvas tweens and its page of popups. Each exhibit pairs a name and
 * a note with a builder, which fills the Stand it is given and returns. The tweens then run by
 * themselves, while the popup page waits for play buttons, whose callbacks keep references to what
 * the builder made. State such as a score or an open sign lives in those callbacks, so a page
 * built afresh starts over.
 */
#include "content/showcase/exhibit.h"
#include "content/showcase/showcase_scenes.h"
#include "content/sounds.h"
#include "legacy/end_level/counting_text.h"
#include "platform/tween.h"
#include "screens/animation/ui_animation.h"
#include "screens/popups/wux_popup_manager.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kSwingSeconds = 1;

RectTransform& Face(const Stand& stand) {
  return RectOf(Picture(stand.canvas, "Piece", art::Player(), Vec2(160)).Object());
}

Image& Slab(const Stand& stand) { return Fill(Box(stand.canvas, "Slab", {240, 120}), kGold, kSpaceM); }

// Nothing else here starts these tweens, so playOnStart is what sets them going once their page is
// built.
void Swing(UIAnimation& animation) {
  animation.loopType = UIAnimation::LoopType::Reverse;
  animation.style = UIAnimation::Style::EaseOut;
  animation.playOnStart = true;
}

// Each tween has one axis of the same face. A sweep across takes 2 s and one up or down 0.5 s, so
// four fit in a crossing. The face reaches 130 + 80 = 210 units sideways, inside the window's half
// width of 230.
void Travel(const Stand& stand) {
  RectTransform& face = Face(stand);
  Swing(UIAnimation::PositionX(face, -130, 130, 2 * kSwingSeconds));
  Swing(UIAnimation::PositionY(face, -45, 45, kSwingSeconds / 2));
}

// The axes run in opposite senses over the same time: 1.4 wide goes with 0.8 high and 0.9 with
// 1.3, which keeps the area nearly level.
void Squash(const Stand& stand) {
  RectTransform& face = Face(stand);
  Swing(UIAnimation::ScaleX(face, 1.4f, 0.9f, kSwingSeconds / 2));
  Swing(UIAnimation::ScaleY(face, 0.8f, 1.3f, kSwingSeconds / 2));
}

void Stretch(const Stand& stand) {
  RectTransform& slab = RectOf(Slab(stand).Object());
  Swing(UIAnimation::Width(slab, 100, 380, kSwingSeconds));
  Swing(UIAnimation::Height(slab, 200, 80, kSwingSeconds));
}

SceneObject& Sign(const Stand& stand, std::string words) {
  auto& sign = Pin(Box(stand.canvas, "Popup", {300, 170}), kLeft, Vec2(kSpaceS * 1.5f));
  Fill(sign, kPaper, kSpaceM);
  Line(sign, std::move(words), {260, 100});
  return sign;
}

// Popup has to be a component with a sound field. The sign is hidden before the component is
// added, so nothing shows until the exhibit's button asks for it.
template <class Popup>
Popup& TimedSign(const Stand& stand, std::string words) {
  auto& popup = Hidden(Sign(stand, std::move(words))).Add<Popup>();
  popup.sound = sounds::Popup();
  return popup;
}

WuxTimedTextPopup& TextSign(const Stand& stand) {
  auto& popup = TimedSign<WuxTimedTextPopup>(stand, "");
  popup.textField = popup.Object().GetComponentInChildren<Text>();
  return popup;
}

void Timed(const Stand& stand) {
  stand.Placeholder(Icon::Clock);
  auto& popup = TimedSign<WuxTimedPopup>(stand, "Well done!");
  stand.PlayButton([&popup] {
    popup.Show();
    popup.Play();
  });
}

void TimedText(const Stand& stand) {
  stand.Placeholder(Icon::Info);
  // The capture builds the sign once, with the button, and score lives on in the closure: the
  // first press shows 25, the second 50.
  stand.PlayButton([&popup = TextSign(stand), score = 0]() mutable {
    popup.parameter = score += 25;
    popup.Show();
    popup.Play();
  });
}

void Particles(const Stand& stand) {
  stand.Placeholder(Icon::Star);
  auto& object = Box(stand.canvas, "Popup", Vec2(0));
  ExhibitSparks(object, kCanvasPerUnit);
  auto& popup = object.Add<WuxParticlePopup>();
  popup.sound = sounds::Score();
  stand.PlayButton([&popup] { popup.Play(); });
}

void Queue(const Stand& stand) {
  stand.Placeholder(Icon::Grid);
  WuxTimedTextPopup& popup = TextSign(stand);
  popup.durationIsSeconds = 0.7f;
  // The manager is added once, as the button is made, and each press queues the same popup three
  // times. Added in this order, the words come out as Ready, Steady, Go!
  stand.PlayButton([&popup, &manager = stand.world.Add<WuxPopupManager>()] {
    // The first plays at once, and of those that wait the newest goes first.
    for (const char* word : {"Ready", "Go!", "Steady"}) manager.AddPopup(popup, word);
  });
}

void OpenAndClose(const Stand& stand) {
  constexpr float kSeconds = 0.3f;
  // OutBack passes full size before it settles there, while shrink runs evenly: t = 0.25 leaves a
  // scale of 0.75.
  const auto grow = [](SceneObject& sign, float t) { sign.SetLocalScale(Vec3(Evaluate(Ease::OutBack, t))); };
  const auto shrink = [](SceneObject& sign, float t) { sign.SetLocalScale(Vec3(1 - t)); };
  stand.Placeholder(Icon::Help);
  auto& sign = Sign(stand, "Hello!");
  sign.Add<Animator>(std::make_shared<AnimatorController>(
      AnimatorController{.states = {{.name = "Open", .length = kSeconds, .pose = grow},
                                    {.name = "Close", .length = kSeconds, .pose = shrink}}}));
  auto& popup = sign.Add<WuxPopupAnimator>();
  popup.openSound = sounds::Popup();
  // The sign is built in view, so isOpen starts true and the first press closes it.
  stand.PlayButton([&popup, isOpen = true]() mutable {
    isOpen = !isOpen;
    isOpen ? popup.Open() : popup.Close();
  });
}

void CountedTime(const Stand& stand) {
  /// 12:34, counted up in a second and a half.
  static constexpr float kTime = 754, kCountSeconds = 1.5f;
  // Up and to the left, clear of the play button.
  auto& words = stand.world.AddChild("Time", {-0.45f, 0.25f, 0}).Add<TextMesh>();
  words.text = "00:00";
  words.style.size = 1;
  words.color = kPaper;
  auto& counter = words.Object().Add<TimeCountingText>();
  counter.countingAudioClip = sounds::CountingTicks().front();
  stand.PlayButton([&counter] { counter.StartCountingTime(0, kTime, kCountSeconds, "", ""); });
}

}  // namespace

GalleryPage UIAnimationPage() {
  return {"UIAnimation",
          {{"PositionX, PositionY", "Two at once, to and fro", Travel},
           {"ScaleX, ScaleY", "Squash and stretch", Squash},
           {"RotationZ", "Turns on the canvas",
            [](const Stand& stand) { Swing(UIAnimation::RotationZ(Face(stand), -40, 40, kSwingSeconds)); }},
           {"Width, Height", "The corners keep their shape", Stretch},
           {"Color", "From one colour to another",
            [](const Stand& stand) { Swing(UIAnimation::Color(Slab(stand), kGold, kTeal, kSwingSeconds)); }},
           {"Alpha", "Fades all below its object", [](const Stand& stand) {
              Swing(UIAnimation::Alpha(Face(stand).Object(), 0.1f, 1, kSwingSeconds));
            }}}};
}

GalleryPage PopupPage() {
  return {"Popups",
          {{"WuxTimedPopup", "Shows for a second", Timed},
           {"WuxTimedTextPopup", "Shows the value it is given", TimedText},
           {"WuxParticlePopup", "Lasts as long as its sparks", Particles},
           {"WuxPopupManager", "Plays popups one at a time", Queue},
           {"WuxPopupAnimator", "Opens and closes", OpenAndClose},
           {"TimeCountingText", "Counts a time up and settles", CountedTime}}};
}

}  // namespace zorva::content
