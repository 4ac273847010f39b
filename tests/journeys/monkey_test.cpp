#include <gtest/gtest.h>

#include "monkey/outing.h"

namespace zorva::monkey {
namespace {

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, BreaksNothingAndFindsItsWayHome) {
  for (const uint64_t seed : {1, 2}) {
    const Outing outing{.scene = GetParam(), .seed = seed, .frames = 600};
    EXPECT_EQ(monkey::Run(outing).fault, "") << "To see it again: " << outing.Command() << " --trace";
  }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(AllScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace zorva::monkey
