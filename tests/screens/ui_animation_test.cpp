/*
 * Checks interface motion and feedback: animations of alpha, size and colour, slider bars moved by
 * dragging or by code, and popups that wait their turn. An animation is made by a factory call,
 * started with Play and then followed over a few frames. The slider fixture needs a main camera
 * and colliders, since a drag is given in screen points and has to be matched with the thumb in
 * the world.
 */
#include "screens/animation/ui_animation.h"

#include "foundation/sound/sound_fx_manager.h"
#include "platform/physics3d.h"
#include "screens/bars/slider_bar.h"
#include "screens/popups/wux_popup_manager.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using UIAnimations = SceneTest;

TEST_F(UIAnimations, AFadeBorrowsAGroupAndRunsOnGameTime) {
  auto& overlay = Spawn<RectTransform>();
  // A Ref, because a finished animation removes itself and the test asks afterwards whether it is
  // gone.
  const Ref<UIAnimation> fade = UIAnimation::Alpha(overlay.Object(), 1, 0, 0.5f);
  int finished = 0;
  fade->OnAnimationFinished.Add(overlay, [&](SceneObject&) { ++finished; });
  fade->Play();
  Frames(3);
  Time::SetScale(0);
  Wait(1);
  // Three frames make 0.1 seconds, a fifth of the fade, so alpha is 1 - 0.2 = 0.8. The paused
  // second adds nothing.
  EXPECT_NEAR(overlay.GetComponent<CanvasGroup>()->alpha, 0.8f, 1e-4f);
  Time::SetScale(1);
  Wait(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade);
  // The overlay had no canvas group of its own; the one added for the fade goes away with it.
  EXPECT_FALSE(overlay.GetComponent<CanvasGroup>());
}

TEST_F(UIAnimations, AReversingOneSwingsFromTheCurrentValue) {
  auto& rect = Spawn<RectTransform>();
  rect.SetSizeDelta({10, 20});
  // Only the target of 50 is given, so the swing starts from the current height of 20. Three
  // frames take 0.1 seconds, just over the 0.09 of one run, which puts each check at an end of the
  // swing.
  UIAnimation& swing = UIAnimation::Height(rect, 50, 0.09f);
  swing.loopType = UIAnimation::LoopType::Reverse;
  swing.Play();
  for (const float height : {50.0f, 20.0f, 50.0f}) {
    Frames(3);
    EXPECT_EQ(rect.SizeDelta(), Vec2(10, height));
  }
}

TEST_F(UIAnimations, OneWithoutItsElementSaysSoAndStandsStill) {
  UIAnimation& animation = UIAnimation::CreateColorAnimation(SceneObject::Create("Bare"), {}, kRed, 1);
  animation.Play();
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(TimesLogged("Color can't play: Bare has no canvas graphic"), 1);
}

class SliderBars : public SceneTest {
 protected:
  class Listener : public Component {
   public:
    Listener() { Listen(Message<float>{"OnSliderValueChanged"}, &Listener::Hear); }
    void Hear(float value) { heard = value; }
    // No percentage is negative, so -1 means that nothing was heard.
    float heard = -1;
  };

  SliderBars() {
    Spawn<SoundFxManager>();
    camera = Spawn<Camera>([](Camera& made) {
      made.Object().tag = Camera::kMainTag;
      made.Object().SetZ(-10);
    });
    slider = Spawn<SliderBar>([this](SliderBar& made) {
      // The box covers x from 0 to 2, the length of the bar. The thumb lies one unit nearer to the
      // camera, so a press at x 0 meets it first.
      made.Object().Add<BoxCollider>(Vec3(2, 0.2f, 0.1f)).center = {1, 0, 0};
      made.Object().AddChild("Thumb", {0, 0, -1}).Add<BoxCollider>(Vec3(0.4f));
      bar = made.Object().AddChild("Bar").Add<SpriteRenderer>();
    });
  }

  Ref<Camera> camera;
  Ref<SliderBar> slider;
  Ref<SpriteRenderer> bar;
};

TEST_F(SliderBars, OnlyADragOfTheThumbBroadcastsAValue) {
  const auto& listener = Spawn<Listener>();
  const auto at = [&](float x) { return Vec2(camera->WorldToScreenPoint({x, 0, 0})); };
  // Starts on the bar but clear of the thumb, whose box reaches only 0.2 to either side of x 0.
  driver->Drag(at(1), at(1.5f));
  EXPECT_EQ(listener.heard, -1);
  // Now the thumb is caught and let go at 1.5 of 2, which is 75 percent. There the colour is
  // midway from yellow to green.
  driver->Drag(at(0), at(1.5f));
  EXPECT_NEAR(listener.heard, 75, 0.01f);
  EXPECT_NEAR(bar->Object().LocalScale().x, 0.75f, 1e-4f);
  EXPECT_EQ(Color32::From(bar->OwnMaterial().MainColor()).g, Color32::From(Lerp(kYellow, kGreen, 0.5f)).g);
}

TEST_F(SliderBars, PercentagesRoundToEvenAndAreZeroWithoutAMaximum) {
  // Halves go to the even neighbour: 32.5 gives 32 and 33.5 gives 34. The value below zero reads
  // as 0.
  for (const auto& [value, percent] : {std::pair(32.5f, 32), {33.5f, 34}, {-5, 0}}) {
    slider->SetValue(value);
    EXPECT_EQ(slider->GetPercentValue(), percent);
  }
  // A maximum of 0 would turn the fraction into a division by zero; the bar has to report 0
  // instead.
  slider->SetMaxValue(0);
  slider->SetValue(10);
  EXPECT_EQ(slider->GetNormalizedValue(), 0);
  EXPECT_EQ(slider->GetPercentValue(), 0);
}

TEST_F(SliderBars, ACanvasBarTweensItsFillBetweenItsLimits) {
  auto& progress = Spawn<CanvasProgressBar>([](CanvasProgressBar& made) {
    made.Object().Add<Image>().fillAmount = 0;
    made.minFillAmount = 0.2f;
  });
  progress.SetValue(50);
  Wait(0.5f);
  // Half of the range above the lower limit: 0.2 + 0.5 × (1 - 0.2) = 0.6.
  EXPECT_FLOAT_EQ(progress.GetComponent<Image>()->fillAmount, 0.6f);
}

using Popups = SceneTest;

TEST_F(Popups, PlayOneAtATimeAndTheNewestWaitingGoesFirst) {
  Spawn<SoundFxManager>();
  auto& manager = Spawn<WuxPopupManager>();
  auto& popup =
      Spawn<WuxTimedTextPopup>([](WuxTimedTextPopup& made) { made.textField = made.Object().Add<Text>(); });
  auto& sparks =
      Spawn<WuxParticlePopup>([](WuxParticlePopup& made) { made.Object().Add<ParticleSystem>().burst = 3; });
  manager.AddPopup(popup, "first");
  manager.AddPopup(sparks);
  // The same popup waits with a new text while its first one is showing, so the text has to stay
  // with the waiting entry until its turn. As the newest, it also overtakes the sparks.
  manager.AddPopup(popup, 3);
  EXPECT_EQ(popup.textField->text, "first");
  Wait(1.1f);
  EXPECT_EQ(popup.textField->text, "3");
  EXPECT_FALSE(sparks.isCompleted);
  Wait(1.1f);
  EXPECT_FALSE(popup.Object().IsActive());
  EXPECT_EQ(sparks.myParticleSystem->ParticleCount(), 3);
  Wait(1.2f);
  EXPECT_TRUE(sparks.isCompleted);
}

}  // namespace
}  // namespace zorva
