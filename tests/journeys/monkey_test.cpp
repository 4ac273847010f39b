/*
 * Sends the monkey out from each scene that AllScenes lists, with three seeds for a game scene and
 * one for another, and expects no fault; a failure prints the command that repeats it.
 */
#include <gtest/gtest.h>

#include "monkey/outing.h"
#include "monkey/way_home.h"

namespace zorva::monkey {
namespace {

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, BreaksNothingAndFindsItsWayHome) {
  const uint64_t outings = IsGameScene(GetParam()) ? 3 : 1;
  for (uint64_t seed = 1; seed <= outings; ++seed) {
    const Outing outing{.scene = GetParam(), .seed = seed, .frames = 400};
    EXPECT_EQ(monkey::Run(outing).fault, "") << "To see it again: " << outing.Command() << " --trace";
  }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(AllScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace zorva::monkey
