/*
 * Runs the visual effects for a number of frames or seconds and checks the colours, scales,
 * positions, pages and particles they produce. `OnSprite` supplies an effect with a sprite to work
 * on, and `Watch` condenses a value over many frames into the list of its changes, which is then
 * compared with an expected sequence. `FlipBook` builds on both `OnSprite` and `Page`, whose
 * sprites carry their number so that `PageShown` can tell which one is visible. Expected lists
 * depend on the number of frames watched, so a changed duration may need a changed frame count as
 * well.
 */
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/physics2d.h"
#include "screens/effects/color_effects.h"
#include "screens/effects/frame_effects.h"
#include "screens/effects/ghost_sprites.h"
#include "screens/effects/material_effects.h"
#include "screens/effects/motion_effects.h"
#include "screens/effects/particle_bursts.h"
#include "screens/effects/scale_effects.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using ResetOption = SpriteFrameAnimationResetOption;

class EffectsTest : public SceneTest {
 protected:
  /// A `T` on an object with a white sprite.
  template <class T>
  T& OnSprite(const std::function<void(T&)>& configure = {}) {
    // The sprite is added before `configure` runs, so a test can already reach it there through
    // `Picture`.
    return Spawn<T>([&](T& effect) {
      effect.Object().template Add<SpriteRenderer>(Page(0));
      if (configure) configure(effect);
    });
  }

  static SpriteRenderer& Picture(const Component& effect) { return *effect.GetComponent<SpriteRenderer>(); }

  /// Sprites that are told apart by their number.
  Sprite Page(int number) const { return Sprite::Of(texture_, float(number + 1)); }
  // A page's number is kept in its pixels per unit, raised by one so that page 0 does not get a
  // value of zero. Page 3 is stored as 4 and read back as 3.
  static int PageShown(const Component& effect) { return int(Picture(effect).sprite.pixelsPerUnit) - 1; }

  /// The values that `read` takes over so many frames, without repeats in a row.
  template <class Read>
  auto Watch(int frames, Read read) {
    // The first value is taken before a frame passes, so the list starts with the initial state
    // and is never empty. `read` may be called twice in a frame and must not change anything.
    std::vector seen{read()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (read() != seen.back()) seen.push_back(read());
    }
    return seen;
  }

  // Gives the animator a one-shot of three pages, a loop of two and a loop without pages. Their
  // page numbers do not overlap, so the page on show also tells which animation put it there.
  SpriteFrameAnimator& FlipBook(float frameDuration) {
    return OnSprite<SpriteFrameAnimator>([&](SpriteFrameAnimator& animator) {
      for (SpriteFrameAnimation animation :
           {SpriteFrameAnimation{"Once", false, frameDuration, {Page(1), Page(2), Page(3)}},
            SpriteFrameAnimation{"Loop", true, frameDuration, {Page(4), Page(5)}},
            SpriteFrameAnimation{"Empty", true}}) {
        animator._animations.push_back(std::make_shared<SpriteFrameAnimation>(std::move(animation)));
      }
    });
  }

 private:
  // The pages share this one texture and differ only in their pixels per unit.
  TexturePtr texture_ = Texture::FromBitmap(Bitmap::Filled({2, 2}, Color32::From(kWhite)));
};

TEST_F(EffectsTest, ADriftIsCentredOnWhereItStarts) {
  auto& drift = Spawn<MoveSomeSteps>([](auto& steps) { steps.speed = kRight; });
  Time::SetCaptureFrameRate(60);
  const auto places = Watch(60, [&] { return drift.Object().Position().x; });
  // The drift moves one unit a frame, so each frame adds an entry and the index is the frame
  // number. Five steps lead from 0 to 5, and ten steps back lead to -5 at index 15.
  EXPECT_EQ(places.at(5), 5);
  EXPECT_EQ(places.at(15), -5);
  EXPECT_EQ(std::ranges::max(places), 5);
  EXPECT_EQ(std::ranges::min(places), -5);
}

TEST_F(EffectsTest, OnlyTheFirstSlideWaits) {
  SceneObject& object = Spawn<appear>([](appear& slide) {
                          slide.Object().SetX(1);
                          slide.distance = 4.0f * kRight;
                          slide.delay = 1;
                        }).Object();
  Wait(0.9f);
  // The slide starts at its own place plus the distance, 1 + 4 = 5, and is still there after 0.9
  // of the 1 second delay.
  EXPECT_EQ(object.Position().x, 5);
  Wait(4);
  EXPECT_NEAR(object.Position().x, 1, 0.01f);

  // Switching the object off and on starts the slide again from 5. Half a second is less than the
  // delay, so being below 4 by then proves that it did not wait.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(object.Position().x, 5);
  Wait(0.5f);
  EXPECT_LT(object.Position().x, 4);
}

TEST_F(EffectsTest, AnObjectFacesLeftOnlyWhileItMovesLeft) {
  SceneObject& object = Spawn<FaceMovingDirection>().Object();
  Frames(2);
  EXPECT_NEAR(object.Forward().x, 1, 1e-4f);
  auto& drift = object.Add<MoveSomeSteps>();
  drift.speed = -kRight;
  // The walk is long enough not to turn round within the frames checked.
  drift.numOfSteps = 100;
  Frames(3);
  EXPECT_NEAR(object.Forward().x, -1, 1e-4f);
}

TEST_F(EffectsTest, APulseRepeatsAndAPunchSettles) {
  auto& pulse = Spawn<PulsationScript>([](PulsationScript& script) {
    script.targetScale = Vec3(2);
    script.speed = 0.2f;
    script.delayTime = 1;
  });
  // The limit lies halfway between the normal size 1 and the target 2, so each pulse shows as one
  // change to true and one back to false.
  const auto isSwollen = [&] { return pulse.Object().LocalScale().x > 1.5f; };
  // Five entries are two whole pulses with rest before, between and after them.
  EXPECT_THAT(Watch(90, isSwollen), ElementsAre(false, true, false, true, false));
  EXPECT_EQ(pulse.Object().LocalScale(), Vec3(1));

  auto& punch = Spawn<PunchToScale>();
  punch.StartPunching(Vec3(0));
  const auto scales = Watch(20, [&] { return punch.Object().LocalScale().z; });
  EXPECT_EQ(scales.front(), 0);
  // The punch shoots a quarter past the normal size before it settles at 1.
  EXPECT_FLOAT_EQ(std::ranges::max(scales), 1.25f);
  EXPECT_EQ(scales.back(), 1);
}

TEST_F(EffectsTest, TintsAndFadesReachTheirColours) {
  auto& tinter = OnSprite<SpriteTinter>([](auto& tint) { tint.tweenDuration = 0.5f; });
  auto& fader = OnSprite<SpriteFaderScript>();
  fader.FadeInThenOut();
  Wait(1);
  EXPECT_EQ(Picture(tinter).color, kWhite) << "a clear target leaves the sprite alone";
  // The tinter has had a second to act on its clear default target, so red can only come from this
  // call.
  tinter.Retint(kRed);
  Wait(4);
  EXPECT_EQ(Picture(tinter).color, kRed);
  // Five seconds in, the fader shows its full colour; after 4.5 more it must be clear.
  EXPECT_EQ(Picture(fader).color, kCyan);
  Wait(4.5f);
  EXPECT_EQ(Picture(fader).color, kClear);
}

TEST_F(EffectsTest, AColourListLoopsOrStaysOnItsLast) {
  for (const bool loops : {true, false}) {
    auto& cycle = OnSprite<VopAnimateColors>([&](VopAnimateColors& colors) {
      colors.colorList = {kRed, kGreen, kBlue};
      colors.changeSpeed = 100;
      colors.isLooping = loops;
    });
    // White is the sprite's own colour before the first change. A looping list comes round to red
    // once more within the 110 frames, while the other stays blue.
    std::vector expected{kWhite, kRed, kGreen, kBlue};
    if (loops) expected.push_back(kRed);
    EXPECT_EQ(Watch(110, [&] { return Picture(cycle).color; }), expected);
  }
}

TEST_F(EffectsTest, ABlinkRunsOnceThroughTheSharedSheet) {
  const auto shared = std::make_shared<Material>();
  auto& blink = OnSprite<BlinkAnimation>([&](auto& effect) { Picture(effect).sharedMaterial = shared; });
  blink.Blink();
  // The sheet has two columns and two rows, so each step is half the texture. The column changes
  // first, then the row, and the last entry is the return to the first cell. A second run would
  // lengthen the list.
  EXPECT_THAT(Watch(60, [&] { return shared->textures["_MainTex"].offset; }),
              ElementsAre(Vec2(0), Vec2(0.5f, 0), Vec2(0, 0.5f), Vec2(0.5f), Vec2(0)));
  EXPECT_EQ(shared->textures["_MainTex"].scale, Vec2(0.5f));
}

TEST_F(EffectsTest, TenBlinksAreNineFlipsAndEndHidden) {
  auto& blink = OnSprite<BlinkXTimes>([](auto& effect) { effect.intervalInSeconds = 0.1f; });
  blink.ShowThenBlink(0.2f);
  const auto states = Watch(90, [&] { return Picture(blink).IsEnabled(); });
  // The starting state plus nine flips makes ten entries. An odd number of flips takes a visible
  // sprite to a hidden one.
  EXPECT_EQ(states.size(), 1 + 9);
  EXPECT_FALSE(states.back());
}

TEST_F(EffectsTest, ACrossFadeEndsWithTheNewTextureAsTheMainOne) {
  const auto shared = std::make_shared<Material>();
  auto& fade = OnSprite<CrossFade>([&](auto& effect) { Picture(effect).sharedMaterial = shared; });
  const TexturePtr next = Texture::FromBitmap(Bitmap::Filled({1, 1}, Color32::From(kRed)));
  fade.CrossFadeTo(next, Vec2(0.25f), Vec2(2));
  Material& own = Picture(fade).OwnMaterial();
  Frames(5);
  EXPECT_NEAR(own.floats["_Blend"], 0.5f, 0.01f);
  Frames(6);
  // Once the fade is over the new texture moves into the main slot and the blend returns to 0,
  // which leaves the material ready for another fade.
  EXPECT_EQ(own.floats["_Blend"], 0);
  EXPECT_EQ(own.textures["_MainTex"].texture, next);
  EXPECT_EQ(own.textures["_MainTex"].scale, Vec2(2));
  // The fade works on the renderer's own material, so other users of the shared one see nothing of
  // it.
  EXPECT_TRUE(shared->textures.empty());
}

TEST_F(EffectsTest, AOneShotIsCompleteOnceItsLastFrameHasShownForItsTime) {
  // Pages that last longer than a frame of the game, and shorter.
  for (const float milliseconds : {250.0f, 15.0f}) {
    auto& book = FlipBook(milliseconds);
    book.Play("Once");
    // Page 3 appears twice because it is first shown as unfinished and only later counts as
    // complete. The short pages must not be skipped either, although each lasts less than a frame.
    EXPECT_THAT(
        Watch(40, [&] { return std::pair(PageShown(book), book.isAnimationComplete()); }),
        ElementsAre(std::pair(1, false), std::pair(2, false), std::pair(3, false), std::pair(3, true)));
    // By default a finished one-shot is not started again; that takes `ResetAlways`.
    book.Play("Once");
    EXPECT_TRUE(book.isAnimationComplete());
    book.Play("Once", ResetOption::ResetAlways);
    EXPECT_FALSE(book.isAnimationComplete());
  }
}

TEST_F(EffectsTest, ALoopGoesOnUntilAnUnknownNameEndsIt) {
  auto& book = FlipBook(250);
  book.Play("Loop");
  // Four entries mean three changes of 250 milliseconds each, so the 25 frames cover 750
  // milliseconds but not the 1000 of a fourth change.
  EXPECT_THAT(Watch(25, [&] { return PageShown(book); }), ElementsAre(4, 5, 4, 5));
  EXPECT_FALSE(book.isAnimationComplete());
  book.Play("Nothing");
  // The unknown name stops the loop on the page it had reached and marks the animation as
  // complete.
  EXPECT_THAT(Watch(25, [&] { return PageShown(book); }), ElementsAre(5));
  EXPECT_TRUE(book.isAnimationComplete());
}

TEST_F(EffectsTest, EmptyListsAndStrayIndexesAreLoggedOnceAndSkipped) {
  auto& noColors = OnSprite<VopAnimateColors>();
  OnSprite<VopAnimateColors>([](VopAnimateColors& colors) {
    colors.colorList = {kRed};
    colors.colorIndex = 3;
  });
  OnSprite<BlinkAnimation>([](BlinkAnimation& blink) { blink.columns = 0; }).Blink();
  // A whole second passes, so an error logged in every frame would be counted many times.
  Wait(1);
  EXPECT_EQ(TimesLogged("colorList has no entry 0"), 1);
  EXPECT_EQ(TimesLogged("colorList has no entry 3"), 1);
  EXPECT_EQ(TimesLogged("has no cells"), 1);
  noColors.SetCurrentColorIndex(2);
  EXPECT_EQ(Picture(noColors).color, kWhite);

  auto& book = FlipBook(100);
  book.Play("Empty");
  Wait(1);
  book.Play("Once");
  Wait(1);
  // `Once` ended on its third page, index 2. `DontReset` carries that index over to `Loop`, which
  // has only indexes 0 and 1.
  book.Play("Loop", ResetOption::DontReset);
  book.Stop(-1);
  EXPECT_EQ(PageShown(book), 3);
  // The three entries come from the empty animation, the index carried over and the -1. None of
  // them changes the page on show.
  EXPECT_EQ(TimesLogged("frames has no entry"), 3);
}

TEST_F(EffectsTest, ATrailFadesTowardsItsEndAndSharesItsMaterials) {
  const auto first = std::make_shared<Material>(), second = std::make_shared<Material>();
  auto& trail = OnSprite<GhostSprites>([&](GhostSprites& ghosts) {
    ghosts.color = kWhite.WithAlpha(0.5f);
    ghosts.ghostMaterial = {first, nullptr, second};
  });
  Frames(5);
  ASSERT_EQ(trail.Ghosts().size(), 20);
  // Looks the ghost up anew on each call, because the list changes while the trail runs.
  const auto ghost = [&](size_t i) -> SpriteRenderer& {
    return *trail.Ghosts().at(i)->GetComponent<SpriteRenderer>();
  };
  // Opacity falls evenly along the 20 ghosts: number 19 has 0.5 * 19 / 20 = 0.475 and number 0 has
  // nothing left.
  EXPECT_NEAR(ghost(19).color.a, 0.475f, 1e-5f);
  EXPECT_NEAR(ghost(19).Object().LocalScale().x, 3 * 0.475f, 1e-5f);
  EXPECT_NEAR(ghost(0).color.a, 0, 1e-5f);
  // These neighbours carry the two real materials; the empty entry between them in the list is
  // passed over.
  EXPECT_EQ(ghost(10).sharedMaterial, first);
  EXPECT_EQ(ghost(9).sharedMaterial, second);

  trail.DeleteMaterials();
  trail.ClearTrail();
  Frames(2);
  EXPECT_EQ(trail.Ghosts().size(), 3);
  // Without materials of its own the trail falls back on that of its sprite.
  EXPECT_EQ(ghost(0).sharedMaterial, Picture(trail).sharedMaterial);
  Destroy(trail.Object());
  Frames(2);
  // The ghosts must go together with the object that left them.
  EXPECT_TRUE(FindComponents<SpriteRenderer>().empty());
}

TEST_F(EffectsTest, ATrailKeepsItsSpacingAndDwindlesAtRest) {
  auto& trail = OnSprite<GhostSprites>([](GhostSprites& ghosts) {
    ghosts.spacing = 2;
    ghosts.renderOnMotion = true;
    // Without gravity the body stays at rest until the test gives it a velocity.
    ghosts.Object().Add<Rigidbody2D>().SetGravityScale(0);
  });
  Wait(3);
  EXPECT_TRUE(trail.Ghosts().empty());
  trail.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Frames(12);
  // Twelve frames at a spacing of 2 leave four ghosts, one for every three frames.
  EXPECT_EQ(trail.Ghosts().size(), 4);
}

TEST_F(EffectsTest, ASecondTimedBurstBeginsTheTimeAnew) {
  auto& burst = Spawn<BurstParticleScript>([](auto& script) {
    script.Object().tag = kBurstParticleTag;
    script.Object().template Add<ParticleSystem>().loop = true;
  });
  auto& collectible = Spawn<BurstingObjectScript>();
  const ParticleSystem& system = *burst.GetComponent<ParticleSystem>();
  Frames(1);
  EXPECT_EQ(collectible.thisParticleSystem, &burst);
  EXPECT_FALSE(system.IsPlaying());
  // The second start comes at 1 second and moves the end from 2 to 3. The checks at 2.9 and 3.1
  // lie on either side of it, and since the system loops, it would not stop by itself.
  burst.Start(2);
  Wait(1);
  burst.Start(2);
  Wait(1.9f);
  EXPECT_TRUE(system.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, AControlledBurstReplaysFromNothing) {
  auto& controller = Spawn<ParticleSystemController>([](ParticleSystemController& script) {
    script.Object().AddChild("Sparks").Add<ParticleSystem>().burst = 7;
    script.shouldStopOnAwake = true;
  });
  const Ref<ParticleSystem> system = controller.GetParticleSystem();
  Frames(2);
  EXPECT_EQ(system->ParticleCount(), 0);
  // The second round must again give 7 particles; 14 would mean that those of the first were kept.
  for (int play = 0; play < 2; ++play) {
    controller.Play();
    Frames(2);
    EXPECT_EQ(system->ParticleCount(), 7);
  }
  // Only the controller is destroyed here, not its object, and the particle system on the child
  // must still go with it.
  Destroy(Ref<Component>(controller));
  Frames(2);
  EXPECT_FALSE(system);
}

}  // namespace
}  // namespace zorva
