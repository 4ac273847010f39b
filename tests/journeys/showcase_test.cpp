/*
 * Plays the tower game from its shop to its game over panel, and tries out the effect gallery and
 * the workshop. Input goes through the driver, by taps, arrows and keys, and results are read from
 * labels, components, the focus and the log. Several checks come in pairs: an input must do
 * nothing in one state and then work in another, which shows that the first result was no
 * accident. Waits between steps let panels and balls come to rest, and the comparisons depend on
 * them.
 */
#include "content/art.h"
#include "content/skins.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "foundation/klonder/klonder_temp_audio_pool.h"
#include "legacy/authoring/debug_behaviours.h"
#include "legacy/endless_template/create_scroll_list.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/physics3d.h"
#include "screens/buttons/canvas_buttons.h"
#include "screens/buttons/ggui_button.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "support/game_test.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

class ShowcaseJourney : public GameTest {
 protected:
  // Empty when nothing has the focus, so comparing it with a control's name is simply false.
  static std::string Focused() { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; }

  /// Presses the arrow until the named control has the focus, or it has been pressed a few times.
  bool FocusBy(Key way, std::string_view name) {
    // A control that already has the focus gets no press at all; otherwise eight presses are the
    // limit.
    for (int step = 0; step < 8 && Focused() != name; ++step) driver->Press(way);
    return Focused() == name;
  }

  /// Taps the middle of the workshop's immediate-mode button.
  void TapDropButton() {
    // Immediate-mode rectangles measure y from the top and the driver from the bottom: in a window
    // 960 high, a middle at y 100 is tapped at 860.
    const Vec2 middle = FindComponent<GGUIButton>()->position.Center();
    driver->Tap({middle.x, float(Display::Height()) - middle.y});
  }

  /// How far the ball that moved most went during the frames.
  static float FarthestMove(const std::function<void()>& frames) {
    // Balls are matched by their index before and after, so the frames must neither add nor remove
    // one.
    std::vector<Vec3> before;
    for (const auto& ball : FindComponents<Rigidbody>()) before.push_back(ball->Object().Position());
    frames();
    float farthest = 0;
    const auto balls = FindComponents<Rigidbody>();
    for (size_t i = 0; i < balls.size(); ++i)
      farthest = std::max(farthest, glm::distance(before.at(i), balls[i]->Object().Position()));
    return farthest;
  }
};

TEST_F(ShowcaseJourney, ABoughtSkinIsPlayedToTheGameOverPanelAndAgain) {
  Start("MainMenu");
  Tap("ShopButton");
  Wait(0.5f);
  // The third button of the shop, to match kSkins[2] in the check of the player's picture.
  driver->Tap(Driver::TapPoint(FindComponents<SampleZorvaButton>().at(2)->Object()).value());
  Tap("BackButton");
  Tap("PlayButton");
  AwaitScene("MainGame");
  Frames(2);
  EXPECT_EQ(FindComponent<PlayerZorva>()->Object().GetComponentInChildren<SpriteRenderer>()->sprite,
            art::kSkins[2].Picture());

  // Digging down one side topples the tower sooner or later.
  const GameManager& state = *GameManager::instance;
  for (int tap = 0; tap < 200 && !state.gameOver; ++tap) {
    // The taps sweep a grid beside the player: x is 0.4, 1.2 or 2.0 and the depth 2 to 5. Tap 5,
    // for one, lands at x 2.0, three below. The two cycles of 3 and 4 meet in all 12 combinations
    // before they repeat.
    const Vec3 below = FindComponent<PlayerZorva>()->Object().Position() - Vec3(0, 2 + tap % 4, 0);
    driver->Tap(Camera::Main()->WorldToScreenPoint({0.4f + 0.8f * float(tap % 3), below.y, 0}));
    Wait(0.3f);
  }
  ASSERT_TRUE(state.gameOver);
  // The panel must not come at once with the end of the game, but has to be there 1.1 seconds
  // later.
  EXPECT_FALSE(FindObject("GameOverPanel"));
  Wait(1.1f);
  EXPECT_TRUE(FindObject("GameOverPanel"));
  const int score = state.currentScore;
  EXPECT_GT(score, 0);

  Tap("RetryButton");
  Frames(3);
  EXPECT_FALSE(state.gameOver);
  EXPECT_EQ(state.currentScore, 0);
  // This was the first game of the test, so its score has to be both the best and the last.
  EXPECT_EQ(state.bestScore, score);
  EXPECT_EQ(state.lastScore, score);

  Tap("PauseButton");
  Tap("HomeButton");
  AwaitScene("TitleScene");
}

TEST_F(ShowcaseJourney, EveryPageOfTheGalleryRunsAndLeavesNothingBehind) {
  Start("EffectGallery");
  Wait(0.1f);
  // The baseline is taken on the first page. Comparing it at the end relies on the ninth tap of
  // NextPageButton coming round to that page.
  const int objects = Driver::Count().objects;
  constexpr int kPages = 9;
  int timeCounters = 0;
  for (int page = 1; page <= kPages; ++page) {
    ASSERT_TRUE(Shows(fmt::format("{} / {}", page, kPages)));
    // A page may have several play buttons, and a tap may destroy objects still in this list,
    // hence the check of each reference.
    for (const auto& object : ActiveObjects()) {
      if (object && object->name == "PlayButton") driver->Tap(Driver::TapPoint(*object).value());
    }
    // Odd pages get a wide window and even pages a tall one, while their effects are playing.
    driver->Resize(page % 2 ? Vec2i(960, 540) : Vec2i(450, 1000));
    Wait(4.5f);
    if (Shows("TimeCountingText")) {
      ++timeCounters;
      EXPECT_TRUE(Shows("12:34"));
    }
    Tap("NextPageButton");
  }
  EXPECT_EQ(timeCounters, 1) << "one page shows the time counter at work";
  Wait(0.1f);
  EXPECT_EQ(Driver::Count().objects, objects);
  // A looping sound still playing here would have outlived the page that started it.
  EXPECT_TRUE(std::ranges::none_of(FindComponents<AudioSource>(), [](const Ref<AudioSource>& source) {
    return source->loop && source->IsPlaying() && source->clip.Name().starts_with("sounds/");
  }));
  Tap("HomeButton");
  AwaitScene("TitleScene");
}

TEST_F(ShowcaseJourney, TheWorkshopsBallsSplashOnlyOverTheWaterAndKnockOnTheWoodWhereTheyLand) {
  Start("Workshop");
  // A ball that rests on the floor has its middle this high.
  constexpr float kOnTheFloor = 1.3f;
  const std::string splash = content::sounds::Splash().Name();
  int splashes = 0, knocksOnWood = 0;
  // Sounds are looked at every frame, so one that lasts several frames is counted several times.
  // The totals are therefore only compared with zero.
  for (int frame = 0; frame < 150; ++frame) {
    for (const auto& sound : FindComponents<KlonderTempAudio>()) {
      const Vec3 point = sound->Object().Position();
      if (sound->GetComponent<AudioSource>()->clip.Name() == splash) {
        ++splashes;
        EXPECT_GT(point.x, 0) << frame;
        EXPECT_LT(point.y, kOnTheFloor) << frame;
      } else if (point.x < 0 && point.y < kOnTheFloor) {
        ++knocksOnWood;
      }
    }
    Frames(1);
  }
  EXPECT_GT(splashes, 0);
  EXPECT_GT(knocksOnWood, 0);
}

TEST_F(ShowcaseJourney, TheCanvasButtonsActOnceForADoubleTapAndShowWhatTheyToggle) {
  Start("EffectGallery");
  // The gallery opens on page one, so eight taps are enough to reach the ninth.
  for (int page = 1; page < 9 && !Shows("Canvas buttons"); ++page) Tap("NextPageButton");
  Wait(0.5f);

  Tap("AnimatedButton");
  Tap("AnimatedButton");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Acted 1 time"));

  const Image& icon = *FindObject("SoundToggle")->GetComponent<Image>();
  // The first tap must turn the sound off, so the page is expected to begin with it on.
  for (const art::Icon shown : {art::Icon::SoundOff, art::Icon::SoundOn}) {
    Tap("SoundToggle");
    EXPECT_EQ(icon.sprite, art::Glyph(shown));
  }

  const auto stars = FindObject("Stars")->Children();
  ASSERT_EQ(stars.size(), 3u);
  // Each state is checked before the tap that changes it: hidden at first, shown after one tap,
  // hidden after two.
  for (const bool shown : {false, true, false}) {
    EXPECT_TRUE(
        std::ranges::all_of(stars, [shown](const auto& star) { return star->IsActiveSelf() == shown; }));
    Tap("StarsButton");
  }

  EXPECT_FALSE(FindObject("LoadingBoard"));
  Tap("PlayButton");
  Wait(0.5f);
  ASSERT_TRUE(FindObject("LoadingBoard"));
  EXPECT_EQ(Vec2(FindObject("LoadingBoard")->Position()), Vec2(0));
  Wait(1.5f);
  EXPECT_FALSE(FindObject("LoadingBoard"));
}

TEST_F(ShowcaseJourney, TheWorkshopChecksTheLevelsAndOpensTheConsentDialog) {
  Start("Workshop");
  Tap("CheckLevelsButton");
  // Only the end of the report is compared, so the number of levels may change.
  EXPECT_THAT(Driver::TextOf(*FindObject("LevelReport")).value(),
              testing::EndsWith("0 unreadable, 0 repeated"));
  EXPECT_FALSE(FindObject("AuthorsNote"));
  Tap("ConsentButton");
  Tap("YesButton");
  Wait(3);
  driver->Press(Key::Escape);
  AwaitScene("TitleScene");
}

TEST_F(ShowcaseJourney, TheWorkshopTakesNoTapsAndNoKeysWhileTheConsentDialogCoversIt) {
  // A ball that is dropped again jumps this far at least; one at rest goes nowhere.
  constexpr float kJump = 0.3f;
  Start("Workshop");
  Tap("ConsentButton");
  // The wait also lets the balls come to rest; one still falling could pass for a jump.
  Wait(4);
  ASSERT_TRUE(GDPRDialogController::isVisible);

  EXPECT_LT(FarthestMove([&] {
              TapDropButton();
              for (const Key key : {Key::Q, Key::Digit1, Key::P}) driver->Press(key);
            }),
            kJump);
  EXPECT_EQ(TimesLogged("GGUIButton pressed"), 0);
  EXPECT_FALSE(FindComponent<Pauser>()->IsPaused());
  EXPECT_TRUE(Driver::Reachable("YesButton")) << "the dialog still takes its own taps";

  Tap("YesButton");
  Wait(2);
  ASSERT_FALSE(GDPRDialogController::isVisible);
  // The same key that did nothing under the dialog now drops the balls, which shows that the
  // dialog had held it back.
  EXPECT_GT(FarthestMove([&] { driver->Press(Key::Q); }), kJump);
  // The balls must be at rest again, or their fall from the last drop would count towards the tap.
  Wait(4);
  EXPECT_GT(FarthestMove([&] { TapDropButton(); }), kJump);
  EXPECT_EQ(TimesLogged("GGUIButton pressed"), 1);
  driver->Press(Key::P);
  EXPECT_TRUE(FindComponent<Pauser>()->IsPaused());
}

TEST_F(ShowcaseJourney, TheArrowsReachTheWorkshopsConsentButtonInATallAndAWideWindow) {
  // Each step starts from the focus the one before it left, so the order matters. The last one
  // ends on ConsentButton, which the Return after the loop then presses.
  const std::pair<Key, std::string_view> steps[] = {
      {Key::Down, "CheckLevelsButton"}, {Key::Right, "ConsentButton"}, {Key::Left, "CheckLevelsButton"},
      {Key::Right, "ConsentButton"},    {Key::Up, "Vibration"},        {Key::Down, "CheckLevelsButton"},
      {Key::Right, "ConsentButton"}};
  Start("Workshop");
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    driver->Resize(size);
    Wait(1);
    // Both windows begin the steps from the same control, wherever the focus was before.
    ASSERT_TRUE(FocusBy(Key::Up, "Vibration"));
    for (const auto& [key, focused] : steps) {
      driver->Press(key);
      EXPECT_EQ(Focused(), focused) << "after key " << int(key);
    }
  }
  driver->Press(Key::Return);
  Wait(4);
  EXPECT_TRUE(GDPRDialogController::isVisible);
}

TEST_F(ShowcaseJourney, TheHandButtonOfTheGalleryActsOnceForReturnAsForATap) {
  Start("EffectGallery");
  for (int page = 1; page < 9 && !Shows("Canvas buttons"); ++page) Tap("NextPageButton");
  Wait(0.5f);
  int actions = 0;
  auto& button = *FindComponent<AnimatedButton>();
  // A listener of the test's own counts the acts, apart from the label that the page keeps.
  button.onClick().Add(button, [&actions] { ++actions; });

  bool reached = false;
  // Once the button is reached, no further arrow is pressed, since that would move the focus off
  // it again.
  for (const Key way : {Key::Left, Key::Up, Key::Right, Key::Down})
    reached = reached || FocusBy(way, "AnimatedButton");
  ASSERT_TRUE(reached);
  driver->Press(Key::Return);
  Wait(0.5f);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(Shows("Acted 1 time"));

  Tap("AnimatedButton");
  Wait(0.5f);
  EXPECT_EQ(actions, 2) << "a tap still acts, and once";
  EXPECT_TRUE(Shows("Acted 2 times")) << "the exhibit keeps its count";
}

}  // namespace
}  // namespace zorva
