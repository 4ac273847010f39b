/*
 * Gives tests of a running app a fixed starting time, a growing copy of the log, and a check of
 * the errors caught in each run.
 */
#include "support/scene_test.h"

#include "platform/scene/callbacks.h"

namespace zorva {

AppConfig AppTest::Config() const {
  using namespace std::chrono;
  return {.dataFolder = dataFolder.Path(), .startDate = sys_days(2024y / March / 5) + 12h};
}

void AppTest::CheckErrors() {
  std::string caught;
  for (const std::string& line : Logged()) {
    if (line.starts_with("Caught")) caught += line + "\n";
  }
  // Expected errors are used up by the check, so a later run expects none unless told again.
  EXPECT_EQ(CaughtErrorCount(), std::exchange(expectedErrors_, 0)) << caught.substr(0, 2000);
}

const std::vector<std::string>& AppTest::Logged() {
  std::ranges::move(recorder_.Take(), std::back_inserter(logged_));
  return logged_;
}

int AppTest::TimesLogged(std::string_view text) {
  return int(
      std::ranges::count_if(Logged(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void SceneTest::Restart() {
  if (app) CheckErrors();
  app.emplace(Config());
  driver.emplace(*app);
}

}  // namespace zorva
