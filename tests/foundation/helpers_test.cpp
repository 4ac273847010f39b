/*
 * Pins down the exact answers of the helper functions: text formats, list and file searches,
 * object lookup and fitting, the touch switch, singletons and the log. The plain tests work on
 * values alone. Those on Helpers use the scene fixture for its data folder, objects, input frames
 * and captured log.
 */
#include "foundation/debug2.h"
#include "foundation/singleton_component.h"
#include "foundation/ui_utilities.h"
#include "foundation/util.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/physics2d.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using Helpers = SceneTest;

TEST(Texts, OfTimes) {
  // Fractions are cut off, so 59.99 is still 59 seconds, and a negative time counts as zero. Hours
  // appear from 3600 on: 3725 is 1 hour, 2 minutes and 5 seconds.
  const std::map<float, std::string> cases = {{-3.0f, "00:00"},      {59.99f, "00:59"},
                                              {75.9f, "01:15"},      {3600.0f, "01:00:00"},
                                              {3725.0f, "01:02:05"}, {360'000.0f, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::GetTimeTextFromSeconds(seconds), text);
}

TEST(Texts, OfLargeNumbers) {
  // Shortening starts at 10,000. FormatNumber rounds 99,999 up to 100 K, while KiloFormat cuts it
  // to 99K and stays in thousands at 1,500,000.
  const std::vector<std::tuple<int, std::string, std::string>> cases = {
      {-123'456, "-123,456", "-123,456"},  {999, "999", "999"},
      {9'999, "9,999", "9,999"},           {10'000, "10 K", "10K"},
      {12'345, "12.3 K", "12K"},           {99'999, "100 K", "99K"},
      {123'456, "123 K", "123K"},          {1'500'000, "1 M", "1,500K"},
      {2'000'000'000, "2,000 M", "2,000M"}};
  for (const auto& [number, formatted, kilo] : cases) {
    EXPECT_EQ(Util::FormatNumber(number, true), formatted);
    EXPECT_EQ(Util::KiloFormat(number), kilo);
  }
  EXPECT_EQ(Util::FormatNumber(12'345, false), "12.3");
}

TEST(Texts, OfNestedData) {
  const std::map<std::string, std::vector<bool>> data = {{"a", {true, false}}, {"b", {}}};
  EXPECT_EQ(Utilities::ConvertToJsonString(data), R"({"a":[True,False],"b":[]})");
  EXPECT_EQ(UIUtilities::ConvertToJsonString(data, true), R"({\"a\":[true,false],\"b\":[]})");
  EXPECT_THAT(UIUtilities::ParseCSVFile("a;;b\nc", ';'),
              ElementsAre(ElementsAre("a", "", "b"), ElementsAre("c")));
  EXPECT_EQ(UIUtilities::CalculateMD5Hash("é"), "d1457b72c3fb323a2671125aef3eab5d")
      << "the digest of a question mark";
}

TEST(Lists, AreEqualInAnyOrderButNotInAnyNumber) {
  // A match empties both lists, so the second comparison needs its own pair. There the values are
  // the same but their numbers differ, 1 2 2 against 1 1 2.
  std::vector a{1, 2, 2}, b{2, 1, 2}, c{1, 2, 2}, d{1, 1, 2};
  EXPECT_TRUE(UIUtilities::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty());
  EXPECT_FALSE(UIUtilities::CompareLists(c, d));
}

TEST_F(Helpers, FilesAreListedBreadthFirstAndFoundDepthFirst) {
  const std::filesystem::path root = dataFolder.Path() / "tree";
  for (const char* file : {"a/deep/x.txt", "b/x.txt", "b/y.png", "z.txt"}) {
    ASSERT_TRUE(WriteFile(root / file, ""));
  }
  // A link back to the root would make a search that followed it run in circles.
  std::filesystem::create_directory_symlink(root, root / "a/circle");

  // Depth decides the order: z.txt lies in the root, b/x.txt one folder down and a/deep/x.txt two.
  // FindFile instead goes to the bottom of a before it looks into b.
  EXPECT_THAT(UIUtilities::GetFilesRecursively(root, "*.txt"),
              ElementsAre(root / "z.txt", root / "b/x.txt", root / "a/deep/x.txt"));
  EXPECT_EQ(UIUtilities::FindFile("x", root), root / "a/deep/x.txt");
  EXPECT_TRUE(UIUtilities::GetFilesRecursively(root / "absent", "*").empty());
}

TEST_F(Helpers, ArrowsAndTwoOfTheStickDirectionsEndTouchPlay) {
  Spawn<Util>();
  const std::vector<std::pair<InputEvent, bool>> cases = {{StickEvent{{1, 0}}, true},
                                                          {StickEvent{{0, -1}}, true},
                                                          {KeyEvent{Key::Right, true}, false},
                                                          {KeyEvent{Key::Right, false}, true},
                                                          {StickEvent{{-1, 0}}, false}};
  for (const auto& [event, staysTouch] : cases) {
    // Set again for each case, since a case that ends touch play would otherwise decide the next.
    Util::SetTouchDetected(true);
    Input::Post(event);
    Frames(1);
    EXPECT_EQ(Util::IsTouchDetected(), staysTouch);
  }
}

TEST_F(Helpers, AChildIsFoundWhenOffButADeeperOneOnlyWhenOn) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& hidden = root.AddChild("Hidden");
  hidden.AddChild("Label");
  hidden.SetActive(false);
  SceneObject& shown = root.AddChild("Shown").AddChild("Label");

  EXPECT_EQ(Util::FindInChildren(root, "Hidden").Get(), &hidden);
  // The Label under Hidden comes first in the tree but is passed over, as its parent is off.
  EXPECT_EQ(Util::FindInChildren(root, "Label").Get(), &shown);
  EXPECT_EQ(Util::FindInChildren(root, "Root").Get(), &root);
  EXPECT_FALSE(Util::FindInChildren(root, "Absent"));
}

TEST_F(Helpers, AnObjectIsFittedByItsTighterSideUnlessItHasNoSize) {
  const auto& box = SceneObject::Create("Box").Add<BoxCollider2D>(Vec2(4, 2));
  SceneObject& object = SceneObject::Create("Object");
  object.SetLocalScale(Vec3(3));
  Util::FitIntoBoxCollider(object, box, 0.5f);
  EXPECT_EQ(object.LocalScale(), Vec3(1));

  object.Add<BoxCollider2D>(Vec2(1, 4));
  Util::FitIntoBoxCollider(object, box, 0.5f);
  // Half the box is 2 by 1. For a 1 by 4 object the ratios are 2 / 1 = 2 and 1 / 4 = 0.25, and the
  // smaller wins.
  EXPECT_NEAR(object.LocalScale().x, 0.25f, 0.002f);
}

TEST_F(Helpers, LeavingQuitsWhereThereIsNoBackground) {
  Util::CustomApplicationQuit();
  EXPECT_TRUE(Device::IsQuitting());
}

struct Lonely : SingletonComponent<Lonely> {
  int authored = 0;
};

TEST_F(Helpers, ASingletonKeepsItsFirstInstanceAndWarnsOfACopy) {
  EXPECT_FALSE(Lonely::Instance());
  Lonely& first = Spawn<Lonely>([](Lonely& lonely) { lonely.authored = 7; });
  // The copy takes over the authored value and lives on its own object, but Instance still answers
  // with the first.
  const Lonely& copy = Util().CopyComponent(first, SceneObject::Create("Other"));
  EXPECT_EQ(copy.authored, 7);
  EXPECT_EQ(copy.Name(), "Other");
  EXPECT_EQ(Lonely::Instance().Get(), &first);
  EXPECT_EQ(TimesLogged("[SingletonComponent]"), 2);
}

TEST_F(Helpers, DiagnosticsCanBeSilenced) {
  Debug2::Log("heard");
  Debug2::isDebugBuild = false;
  Debug2::Log("unheard");
  EXPECT_THAT(Logged(), ElementsAre("MYLOG:heard"));
}

}  // namespace
}  // namespace zorva
