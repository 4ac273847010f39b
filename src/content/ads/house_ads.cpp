// What the house ads say and look like.

#include <cmath>

#include "content/ads/ads.h"
#include "content/menus/sketches.h"
#include "content/theme.h"

namespace zorva::content {
namespace {

using namespace theme;

// Both orders lie above the 800 of the please-wait overlay, and a full-screen ad also covers a
// banner.
constexpr int kBannerOrder = 900;
constexpr int kFullScreenOrder = 1000;

struct BannerTip {
  Icon icon;
  const char* text;
};

// TipCarousel goes through these in order and starts again after the last. It takes the count from
// the array, so a row can be added here alone. Ten tips of 45 seconds each make a round of 450
// seconds.
constexpr BannerTip kBannerTips[] = {
    {Icon::Clock, "Let the tower settle between taps."},
    {Icon::Hand, "Clear the sides first, the middle last."},
    {Icon::Star, "Bigger pieces score more."},
    {Icon::Flag, "A flat floor makes a safe landing."},
    {Icon::Shield, "A wall on each side stops a roll."},
    {Icon::Infinity, "Try Endless: a tower with no base."},
    {Icon::Info, "Look at what a piece is holding up."},
    {Icon::Crown, "Every level remembers your best time."},
    {Icon::SoundOn, "Pause to try the soft sounds."},
    {Icon::Heart, "Short drops are gentle drops."},
};

// `sketch` is a function and not a finished sketch: the table stays constexpr, and a sketch is
// built only for the lesson that is shown.
struct Lesson {
  TowerSketch (*sketch)();
  const char* title;
  const char* text;
};

constexpr Lesson kLessons[] = {
    {sketches::FallingOff, "Mind the step", "Half a floor is a slope. See what I stand on before you tap."},
    {sketches::Landing, "Floor by floor", "A long flat piece lets me down straight. Look for those first."},
    {sketches::Tapping, "No hurry", "Wait until I am still. Most falls begin with one tap too soon."},
};

/// Says that this is an ad.
SceneObject& AdTag(SceneObject& parent, Color ground, Color ink) {
  constexpr Vec2 kSize{76, 48};
  auto& tag = Box(parent, "AdTag", kSize);
  Fill(tag, ground, kSpaceS);
  Line(tag, "Ad", kSize, 30, ink);
  return tag;
}

/// Lets one tip fade into the next, seldom enough not to catch the eye.
class TipCarousel : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> words;

 private:
  static constexpr float kTipSeconds = 45;
  static constexpr float kFadeSeconds = 0.6f;

  // Sets the tip and its opacity at once instead of at the first late frame. The first run writes
  // through `icon` and `words`, so both have to be assigned before it.
  void OnActivated() override { OnLateFrame(); }

  void OnLateFrame() override {
    const float now = Time::RealNow();
    // Fade and choice of tip come from the same clock, with no start time kept. At 100 s a tip has
    // been shown for 10 s, and index 2 gives the third one at full opacity. At 134.7 s it has 0.3
    // s left, so its opacity is 0.3 / 0.6 = 0.5. The change itself falls where the opacity is 0.
    const float shownFor = Repeat(now, kTipSeconds);
    GetComponent<CanvasGroup>()->alpha = std::min({1.0f, shownFor / kFadeSeconds,  //
                                                   (kTipSeconds - shownFor) / kFadeSeconds});
    const BannerTip& tip = kBannerTips[size_t(now / kTipSeconds) % std::size(kBannerTips)];
    // Stores the new tip and compares the one before it, so that sprite and text are touched only
    // on a change. `shown_` starts as null, which makes the first call write both.
    if (std::exchange(shown_, &tip) == &tip) return;
    icon->sprite = art::Glyph(tip.icon);
    words->text = tip.text;
  }

  const BannerTip* shown_ = nullptr;
};

void Banner(HouseAdView& view) {
  constexpr Vec2 kSize{kReferenceSize.x - 2 * kSpaceM, 100};
  constexpr float kIconSize = 52, kWordsIndent = 104, kWordsWidth = 780;
  auto& canvas = FullCanvas("Canvas", kBannerOrder);
  canvas.SetParent(view.Object());
  const bool isOnTop = view.unit.position == AdUnit::Position::Top;
  // The offset is half of what the strip's 100 leaves of kBannerHeight, which puts the strip in
  // the middle of the banner's band at either edge.
  auto& strip =
      Pin(Box(canvas, "Strip", kSize), isOnTop ? kTop : kBottom, Vec2((kBannerHeight - kSize.y) / 2));
  // It takes the pointer, so that a tap on it never removes a piece that it hides.
  Fill(strip, kInk.WithAlpha(0.72f), kSize.y / 2).raycastTarget = true;
  Pin(AdTag(strip, kPaper.WithAlpha(0.18f), kPaper), kRightSide);

  // The tag hangs on the strip and the tip on a layer of its own, so the carousel's CanvasGroup
  // fades the tip while "Ad" stays readable.
  auto& tip = Layer(strip, "Tip");
  tip.Add<CanvasGroup>();
  auto& carousel = tip.Add<TipCarousel>();
  // The icon and the empty text only hold the places; the carousel fills in both on its first run.
  carousel.icon = Pin(Symbol(tip, Icon::Info, kIconSize, kGold), kLeft);
  carousel.words =
      Pin(LeftAligned(Line(tip, "", {kWordsWidth, kSize.y}, kTextSmall, kPaper)), kLeft, Vec2(kWordsIndent));
}

/// Shows how far off the reward is, and gives way to a button once it is earned.
class RewardCountdown : public Component {
 public:
  Ref<HouseAdView> view;
  Ref<Image> bar;
  Ref<Text> words;
  Ref<Button> collect;

 private:
  void OnLateFrame() override {
    const float left = view->SecondsToReward();
    bar->fillAmount = 1 - left / HouseAdView::kRewardSeconds;
    // Rounded up, so that 4.2 seconds left read as 5, and 0 does not appear while there is still
    // time to wait.
    words->text = fmt::format("Reward in {:.0f}", std::ceil(left));
    if (left > 0) return;
    // The button is a sibling of this object and not a child, so it stays visible when the
    // countdown hides itself. Hiding also takes the bar and the words away.
    SetActive(collect, true);
    Object().SetActive(false);
  }
};

void Illustration(SceneObject& card, TowerSketch sketch) {
  constexpr float kCell = 78, kHeight = 580;
  auto& picture = Box(card, "Picture", {InnerWidth(card), kHeight});
  Fill(picture, Color::Hex(0xcfe9f7));
  picture.Add<RectMask>();
  // With a base in the sketch, the picture is raised by two cells, 2 * 78 = 156, to leave room
  // below it. The mask cuts off what reaches beyond the box.
  const float foot = sketch.showsBase ? 2 * kCell : 0;
  sketch.playsWhilePaused = true;
  Pin(AddTowerSketch(picture, std::move(sketch), kCell), kBottom, Vec2(foot));
}

void Countdown(SceneObject& card, HouseAdView& view) {
  // A box of fixed height holds both the countdown and the button, so the card keeps its layout
  // when one takes the other's place.
  auto& room = Box(card, "Reward", {InnerWidth(card), kButtonHeight});
  auto& countdown = Column(room, "Countdown", kSpaceS).Add<RewardCountdown>();
  countdown.view = view;
  countdown.words = Body(countdown.Object(), "", kTeal);
  countdown.bar = ProgressBar(countdown.Object(), "RewardBar");
  // Collecting calls the same Close as the cross in the header; nothing is granted here.
  countdown.collect = Hidden(Silent(
      PrimaryButton(room, "AdCollectButton", {Icon::Check, "Collect reward"}, view, &HouseAdView::Close)));
}

void FullScreen(HouseAdView& view) {
  auto& canvas = FullCanvas("Canvas", kFullScreenOrder);
  canvas.SetParent(view.Object());
  // The view's serial picks both the sky and the lesson. There are three of each, so serial 0
  // brings the morning sky with the first lesson, and serial 3 brings the same pair again.
  auto& sky = Layer(canvas, "Sky").Add<Image>(art::Backdrop(art::SkyOfStage(view.serial)));
  sky.fit = Image::Fit::Cover;
  // Takes the taps that miss the card, so that they don't reach what lies behind the ad.
  sky.raycastTarget = true;

  auto& card = Panel(canvas, "Card");
  auto& header = Box(card, "Header", {InnerWidth(card), kButtonHeight});
  Pin(AdTag(header, kMist, kSlate), kLeft, Vec2(0));
  Line(header, "A tip from Zorva", {InnerWidth(card) / 2, kButtonHeight}, kTextSmall, kSlate);
  Pin(Silent(IconButton(header, "AdCloseButton", Icon::Close, view, &HouseAdView::Close)), kRightSide,
      Vec2(0));

  const Lesson& lesson = kLessons[size_t(view.serial) % std::size(kLessons)];
  Illustration(card, lesson.sketch());
  Heading(card, lesson.title);
  Note(card, lesson.text);
  // The cross above is there in both cases; only the lower end of the card differs, with a
  // countdown to a reward or a plain button.
  if (view.OffersReward()) {
    Countdown(card, view);
  } else {
    Silent(PrimaryButton(card, "AdContinueButton", "Continue", view, &HouseAdView::Close));
  }
}

}  // namespace

void PaintHouseAd(HouseAdView& view) {
  if (view.unit.kind == AdKind::Banner) {
    Banner(view);
  } else {
    FullScreen(view);
  }
}

}  // namespace zorva::content
