#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/app.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "playtest/temp_folder.h"

namespace zorva {

/// What every test of a running app has: a data folder, the log, a driver, and a check at its end that the
/// frame loop caught exactly the errors it expected.
class AppTest : public testing::Test {
 protected:
  void TearDown() override { CheckErrors(); }

  AppConfig Config() const;
  /// How many errors the frame loop is meant to have caught.
  void ExpectErrors(int count) { expectedErrors_ = count; }
  void CheckErrors();

  /// Everything logged so far.
  const std::vector<std::string>& Logged();
  /// How many logged messages hold `text`.
  int TimesLogged(std::string_view text);

  /// Runs at 30 frames a second.
  std::optional<Driver> driver;
  TempFolder dataFolder;

 private:
  LogRecorder recorder_;
  std::vector<std::string> logged_;
  int expectedErrors_ = 0;
};

/// The platform alone, with an empty scene, for testing components on small fixtures.
class SceneTest : public AppTest {
 protected:
  SceneTest() { Restart(); }

  /// Ends the run and begins another on the same data folder.
  void Restart();

  /// Creates objects as a scene does: whole, before any `OnCreate`.
  void Build(const std::function<void()>& build) { app->Build(build); }
  /// A new object with a `T`, which `configure` sets up before it is created.
  template <class T>
  T& Spawn(const std::function<void(T&)>& configure = {}) {
    T* component = nullptr;
    Build([&] {
      component = &SceneObject::Create(TypeName(typeid(T))).template Add<T>();
      if (configure) configure(*component);
    });
    return *component;
  }

  void Frames(int count) { driver->Frames(count); }
  void Wait(float seconds) { driver->Wait(seconds); }

  std::optional<App> app;
};

}  // namespace zorva
