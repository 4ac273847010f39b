/*
 * Checks the parts that screens are built from: sliding sections, music and volume handling,
 * pausing, and the loading and splash scenes. Components are spawned into a running scene, time is
 * moved on with Wait or Frames, and the state of objects, managers and scenes is then compared.
 * What a component needs when it starts is set in the callback given to Spawn. Time scale, active
 * scene, stored volumes and manager instances are shared, so what a test broadcasts or registers
 * early decides what its later lines see.
 */
#include "collider_screen_test.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/store.h"
#include "screens/menus/canvas_volume_slider.h"
#include "screens/startup/loading_board_controller.h"
#include "screens/startup/loading_screen_controller.h"
#include "screens/startup/splash.h"

namespace zorva {
namespace {

using ScreenTest = ColliderScreenTest;

TEST_F(ScreenTest, ASectionSlidesAwayAndAShowOnTheWayKeepsItOn) {
  auto& section = Spawn<SectionController>([](auto& created) {
    // The x of 20 is where the section goes when it hides later; showing brings x to 0 and leaves
    // z at 3.
    created.Object().SetPosition({20, 0, 3});
    created.initialAction = "Show";
  });
  Wait(1.2f);
  EXPECT_EQ(section.Object().Position(), Vec3(0, 0, 3));

  section.Hide();
  Wait(0.5f);
  // The slide out is only part done here. The next wait runs past the time at which it would have
  // ended, so a hide that still switched the object off would be caught.
  section.Show();
  Wait(1.2f);
  EXPECT_TRUE(section.Object().IsActive());
  EXPECT_EQ(section.Object().Position(), Vec3(0, 0, 3));

  section.Hide();
  Wait(1.2f);
  EXPECT_FALSE(section.Object().IsActive());
  EXPECT_EQ(section.Object().Position(), Vec3(20, 0, 3));
}

TEST_F(ScreenTest, ASectionLaysItselfOutAtFirstAndOnceForEachResize) {
  struct Counting : SectionController {
    void AdjustPositions() override {
      ++layouts;
      // The base layout still has to run, so that real layouts are counted.
      SectionController::AdjustPositions();
    }
    int layouts = 0;
  };
  auto& section = Spawn<Counting>();
  Frames(5);
  EXPECT_EQ(section.layouts, 1);
  driver->Resize({800, 600});
  Frames(5);
  EXPECT_EQ(section.layouts, 2);
}

TEST_F(ScreenTest, AScreensMusicIsSwappedInOnlyWhenItIsNotPlaying) {
  const AudioClip clip = content::sounds::LevelMusic().back();
  const auto music = MusicManager::GetInstance();
  Frames(1);
  Spawn<ScreenController>([&](auto& created) { created.musicAudioClip = clip; });
  Wait(0.2f);
  EXPECT_EQ(music->GetPlayingAudioClip(), clip);

  const float played = music->GetAudioSource()->PlayTime();
  // The same clip and then no clip at all: neither may restart the music, which a lower play time
  // would show.
  Spawn<ScreenController>([&](auto& created) { created.musicAudioClip = clip; });
  Spawn<ScreenController>();
  Frames(2);
  EXPECT_EQ(music->GetPlayingAudioClip(), clip);
  EXPECT_GT(music->GetAudioSource()->PlayTime(), played);
}

TEST_F(ScreenTest, VolumeBroadcastsAreAppliedAndStored) {
  // Broadcasts carry whole percentages while the store and the managers hold fractions, so 50
  // becomes 0.5.
  Broadcast(kOnSoundVolumeChanged, 50);
  Broadcast(kOnMusicVolumeChanged, 35);
  EXPECT_FLOAT_EQ(Store::GetFloat("soundVolume"), 0.5f);
  EXPECT_FLOAT_EQ(Store::GetFloat("musicVolume"), 0.35f);
  EXPECT_FLOAT_EQ(SoundFxManager::mInstance->globalVolume, 0.5f);
  EXPECT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.35f);
}

TEST_F(ScreenTest, AVolumeSliderStartsAtTheVolumeThatItNames) {
  Broadcast(kOnSoundVolumeChanged, 50);
  // No music volume is broadcast here, so 0.25 is the level that music starts with. An unknown or
  // empty holder name gives 0.
  for (const auto& [holder, value] :
       {std::pair{"music", 0.25f}, {"sound", 0.5f}, {"SoundFxManager", 0.5f}, {"Nobody", 0}, {"", 0}}) {
    auto& slider = Spawn<Slider>();
    slider.Object().Add<CanvasVolumeSlider>().audioSourceHolderName = holder;
    Frames(1);
    EXPECT_EQ(slider.Value(), value) << holder;
  }
}

TEST_F(ScreenTest, ALaterScreenEndsAPauseAndKeepsTheStartupTime) {
  const auto startup = ScreenController::startupTime;
  Wait(1);
  screen->Pause(true);
  EXPECT_EQ(Time::Scale(), 0);
  // Starting another screen is enough to put the time scale back to 1. The startup time is static
  // and must not be taken anew, although a second has passed.
  Spawn<ScreenController>();
  Frames(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(ScreenController::startupTime, startup);
}

TEST_F(ScreenTest, TheLoadingSceneStaysNineFramesAndFallsBackToTheTitle) {
  Scenes::Register({"LoadingScene", [] { SceneObject::Create("Screen").Add<LoadingScreenController>(); }});
  for (const char* name : {"TitleScene", "Elsewhere"}) Scenes::Register({name, [] {}});

  for (const auto& [asked, reached] : {std::pair{"", "TitleScene"}, {"Elsewhere", "Elsewhere"}}) {
    LoadingScreenController::LoadThrough(asked);
    // After nine frames the loading scene must still be active; fifteen in all are enough to reach
    // the target. An empty name leads to TitleScene.
    Frames(9);
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScene");
    Frames(6);
    EXPECT_EQ(Scenes::ActiveName(), reached);
  }
}

TEST_F(ScreenTest, ALoadingBoardStartsHiddenAndComesToTheMiddleEvenInAPause) {
  auto& board = Spawn<LoadingBoardController>([](auto& created) {
    created.Object().SetPosition({20, 5, 3});
  });
  Frames(1);
  EXPECT_FALSE(board.Object().IsActive());
  // With the time scale at 0, a movement that depended on game time would not arrive.
  Time::SetScale(0);
  board.Show();
  Frames(5);
  EXPECT_TRUE(board.Object().IsActive());
  EXPECT_EQ(board.Object().Position(), Vec3(0, 0, 3));
}

TEST_F(ScreenTest, ASplashSceneLeavesWhenItsTimeIsUp) {
  Scenes::Register({"Menu", [] {}});
  Spawn<SplashScene>([](auto& created) {
    created.changeTime = 2;
    created.mainMenuScene = "Menu";
  });
  Wait(1.9f);
  EXPECT_NE(Scenes::ActiveName(), "Menu");
  Wait(0.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(ScreenTest, TheOneSplashCoverShowsOnlyAfterThreeSeconds) {
  const auto addCover = [](WuxSplashScreen& created) { created.screen = created.Object().AddChild("Cover"); };
  auto& splash = Spawn<WuxSplashScreen>(addCover);
  Wait(2.5f);
  // Held as a Ref because the second cover does not survive: the Ref turns false, where a plain
  // reference would dangle.
  const Ref<WuxSplashScreen> second = Spawn<WuxSplashScreen>(addCover);
  splash.ShowSplashScreen();
  EXPECT_FALSE(second);
  EXPECT_FALSE(Shows(splash, "Cover"));

  // Brings the first cover from 2.5 to 3.5 seconds of age, past the limit of three.
  Wait(1);
  splash.ShowSplashScreen();
  EXPECT_TRUE(Shows(splash, "Cover"));
}

}  // namespace
}  // namespace zorva
