/*
 * Drives the sample scenes as a player would, with a shooter, a word board and a strip to run
 * along. Every test opens its scene, then steps frames and reads the live components to choose the
 * next input, so play follows what is on screen and not a fixed script. Time moves with the
 * driver's frames, except on the word board, whose tiles have to be awaited in true time before
 * they are used.
 */
#include <thread>

#include "content/samples/sample_scenes.h"
#include "content/samples/strip/hopper.h"
#include "legacy/shooter/game_controller.h"
#include "legacy/shooter/weapons.h"
#include "legacy/wordgame/game_tile.h"
#include "platform/physics2d.h"
#include "support/game_test.h"

namespace zorva {
namespace {

using Tiles = std::vector<Ref<GameTile>>;

class Samples : public GameTest {
 protected:
  void Open(std::string_view scene) {
    Start(std::string(scene));
    Frames(2);
  }

  /// Steers the ship towards the foremost hazard: under it, or right into it.
  void ChaseHazard(bool ram) {
    // With no hazard about, the aim falls back to the origin. Unless ramming, only z is replaced,
    // so the ship keeps the hazard's x and stays below it.
    const auto hazard = FindComponent<Starweft::Enemy>();
    Vec3 aim = hazard ? hazard->Object().Position() : Vec3(0);
    if (!ram) aim.z = -8;
    driver->Move(Camera::Main()->WorldToScreenPoint(aim));
  }

  /// The worker takes true time, which the driver's frames don't.
  void AwaitBoard() {
    // The sleep gives the worker true time, and the frame after it lets the scene take up the
    // finished board.
    while (!FindComponent<GameTile>()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    Wait(1);
  }

  /// Extends `path` by adjacent tiles that spell the rest of the word.
  static bool FindPath(std::string_view word, Tiles& path) {
    // A depth-first search: a tile that leads nowhere is popped again, so on failure the path is
    // as the caller passed it. With "TAP" and one tile in the path, the next must carry word[1],
    // an A.
    if (path.size() == word.size()) return true;
    for (const Ref<GameTile>& tile : FindComponents<GameTile>()) {
      // Any tile may begin the word. After that diagonal neighbours count too, and the last tile
      // passes as its own neighbour, so the count below is what bars using a tile twice.
      const bool adjacent = path.empty() || (std::abs(tile->rowIndex - path.back()->rowIndex) <= 1 &&
                                             std::abs(tile->colIndex - path.back()->colIndex) <= 1);
      if (!adjacent || tile->Letter != word[path.size()] || std::ranges::count(path, tile) > 0) continue;
      path.push_back(tile);
      if (FindPath(word, path)) return true;
      path.pop_back();
    }
    return false;
  }

  /// There is no ground just ahead of the runner.
  static bool IsAtAnEdge(const SceneObject& runner) {
    return !Physics2D::OverlapPoint(Vec2(runner.Position()) + Vec2(0.1f, -0.9f),
                                    LayerMask::Of(content::samples::kGroundLayer));
  }
};

TEST_F(Samples, EachSceneRunsAndLeadsHome) {
  for (const std::string_view scene :
       {content::kShooterScene, content::kWordBoardScene, content::kStripScene}) {
    Open(scene);
    Wait(4);
    driver->Resize({1280, 720});
    Tap("HomeButton");
    AwaitScene("TitleScene");
  }
}

TEST_F(Samples, TheShooterIsPlayedToAScoreAGameOverAndARestart) {
  Open(content::kShooterScene);
  const Ref<Starweft::GameController> controller = FindComponent<Starweft::GameController>();
  // The finger stays down through the whole chase, and ChaseHazard only moves it.
  driver->Down({270, 200});
  for (int frame = 0; frame < 300 && controller->score == 0; ++frame) ChaseHazard(false);
  driver->Up();
  ASSERT_GT(controller->score, 0);
  EXPECT_TRUE(Shows(fmt::format("Score: {}", controller->score)));
  EXPECT_FALSE(Shows("Game over"));

  driver->Press(Key::F1);
  Tap("ResumeButton");
  for (int frame = 0; frame < 900 && !controller->isGameOver; ++frame) ChaseHazard(true);
  Wait(1);
  EXPECT_TRUE(Shows("Game over"));
  EXPECT_FALSE(FindObject("Player"));
  EXPECT_FALSE(FindObject("Bolt"));

  Tap("RestartButton");
  Frames(2);
  EXPECT_TRUE(Shows("Score: 0"));
  EXPECT_TRUE(FindObject("Player"));
  EXPECT_FALSE(Shows("Game over"));
}

TEST_F(Samples, NoHazardOfTheShooterFliesUnderItsTopBarInAnyWindow) {
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(360, 640), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Opening the scene for each size sets the time since its load back, so every window gets its
    // own ten seconds.
    Open(content::kShooterScene);
    driver->Resize(size);
    const Camera& camera = *Camera::Main();
    int sightings = 0, overlaps = 0;
    while (Time::SinceSceneLoad() < 10 && overlaps == 0) {
      Frames(1);
      std::vector<Rect> bar;
      for (const char* control : {"HomeButton", "Score", "PauseButton"}) {
        bar.push_back(FindObject(control)->GetComponent<RectTransform>()->ScreenRect());
      }
      for (const Ref<Starweft::Enemy>& hazard : FindComponents<Starweft::Enemy>()) {
        const Bounds picture =
            hazard->Object().FindChild("Picture")->GetComponent<SpriteRenderer>()->WorldBounds();
        // The corners are sorted after projection, since the lower one in the world need not be so
        // on screen: (300, 500) and (200, 700) give a rectangle at (200, 500) of 100 by 200.
        const Vec2 low(camera.WorldToScreenPoint(picture.Min())),
            high(camera.WorldToScreenPoint(picture.Max()));
        const Rect seen{glm::min(low, high), glm::abs(high - low)};
        ++sightings;
        for (const Rect& control : bar) overlaps += control.Overlaps(seen);
        EXPECT_EQ(overlaps, 0) << hazard->Object().name << " after " << Time::SinceSceneLoad() << " s";
      }
    }
    // Without a single sighting the overlap check would have passed on nothing.
    EXPECT_GT(sightings, 0);
  }
}

TEST_F(Samples, AWordBoardIsSolvedAndTheNextComesInTheChosenLooks) {
  Open(content::kWordBoardScene);
  AwaitBoard();
  Tap("Skin3");
  Tap("6");
  for (const std::string_view word : {"TOWER", "BASE", "TAP", "STAR"}) {
    Tiles path;
    ASSERT_TRUE(FindPath(word, path)) << word;
    // Tile positions go to the driver unconverted, as screen points.
    driver->Down(path[0]->Object().Position());
    for (const Ref<GameTile>& tile : path) driver->Move(tile->Object().Position());
    driver->Up();
  }
  Tap("NextBoardButton");
  AwaitBoard();
  EXPECT_EQ(FindComponents<GameTile>().size(), 25u);
  const GameTile& tile = *FindComponent<GameTile>();
  // The button's name counts from one and the settings from zero, so Skin3 is index 2.
  EXPECT_EQ(tile.selectedTileSettings, tile.tileSettings[2]);
  EXPECT_EQ(tile.LetterText, tile.LetterText6);

  Open(content::kWordBoardScene);
  for (const char* choice : {"Skin3", "6"}) EXPECT_TRUE(FindObject(choice)->GetComponent<Toggle>()->IsOn());
}

TEST_F(Samples, TheStripBeginsAgainAfterAFallAndCanBeRunToItsGoal) {
  Open(content::kStripScene);
  const auto hold = [](int finger, std::string_view button, TouchPhase phase) {
    Input::Post(Touch{finger, Driver::TapPoint(*FindObject(button)).value(), phase});
  };
  Ref<SceneObject> runner = FindObject("Runner");
  // The first finger is the pointer too; the second reaches the pad as a touch alone.
  Input::Post(Touch{0, {270, 600}, TouchPhase::Began});
  // This finger is never lifted, so the run after the fall needs no new press.
  hold(1, "RightButton", TouchPhase::Began);
  // The reference turns empty when the runner is destroyed, which marks the fall. The new runner
  // has to be looked up afresh.
  ASSERT_TRUE(driver->WaitUntil([&] { return !runner; }));
  Frames(2);

  runner = FindObject("Runner");
  for (int frame = 0; frame < 900 && !Shows("Made it!"); ++frame) {
    ASSERT_TRUE(runner) << "it fell";
    // A jump is asked for only when there is next to no vertical speed, so none is posted while
    // the runner rises or falls.
    const bool standing = std::abs(runner->GetComponent<Rigidbody2D>()->Velocity().y) < 0.01f;
    if (standing && IsAtAnEdge(*runner)) {
      hold(2, "JumpButton", TouchPhase::Began);
      hold(2, "JumpButton", TouchPhase::Ended);
    }
    Frames(1);
  }
  EXPECT_TRUE(Shows("Made it!"));
}

}  // namespace
}  // namespace zorva
