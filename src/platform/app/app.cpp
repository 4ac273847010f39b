/*
 * Sets up the services for a run, drives them through its frames and takes them down again. A
 * frame first settles whether the app is paused and polls input, web calls and ads; then it plays
 * in full, runs just the overlay, or moves the clock alone. Whichever it was, a common end commits
 * the store and sees to the sound.
 */
#include "platform/app.h"

#include "platform/audio/audio_system.h"
#include "platform/canvas/canvas.h"
#include "platform/collider_pointer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/graphics/rendering.h"
#include "platform/http.h"
#include "platform/immediate_gui.h"
#include "platform/input.h"
#include "platform/mobile_ads.h"
#include "platform/per_run.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/tween.h"

namespace zorva {

App::App(AppConfig config) {
  // Comes first, since the calls below fill the state that this clears.
  ResetPerRunState();
  FrameClock::Start(config.startDate);
  Random::Seed(config.seed);
  Display::Resize(config.screenSize, Display::Dpi());
  DataFolder::Set(config.dataFolder);
  Resources::SetFolder(config.assetsFolder.empty() ? Resources::Locate() : config.assetsFolder);
  Settings::Load(Resources::Require(Settings::kDefaultsFile));
  if (config.settingsFile) Settings::Load(*config.settingsFile);
  if (config.savesProgress) Store::Open(config.dataFolder / Store::kFileName);
  if (!config.virtualClock) AudioSystem::OpenDevice();
  // Moves the config away, so it has to follow the lines that read it.
  RunState<AppConfig>() = std::move(config);
}

App::~App() {
  // Components may still write to the store while quitting or being destroyed, so saving waits for
  // both. The reset comes last because these steps still use per-run services.
  World::Current().TellAppQuitting();
  World::Current().DestroyEverything();
  Store::Save();
  Store::Commit();
  ResetPerRunState();
}

const AppConfig& App::Config() { return RunState<AppConfig>(); }

void App::Build(const std::function<void()>& build) { World::Current().Build(build); }

void App::Open(std::string_view scene) { SceneLoader::Current().ChangeTo(std::string(scene)); }

void App::Frame(double realSeconds) {
  ReportPause();
  Input::BeginFrame();
  HttpCall::Poll();
  MobileAds::Sdk().Poll();
  if (inBackground_) {
    FrameClock::Skip(realSeconds);
  } else if (paused_) {
    CoveredFrame(realSeconds);
  } else {
    PlayFrame(realSeconds);
  }
  FinishFrame();
}

void App::PlayFrame(double realSeconds) {
  World& world = World::Current();
  Scheduler& scheduler = Scheduler::Current();
  FrameClock::Advance(realSeconds);
  AudioSystem::Advance(realSeconds);
  EventSystem::Dispatch();
  ColliderPointer::Dispatch();

  world.RunStarts();
  // Runs no step, one or several, depending on the game time owed to physics.
  while (FrameClock::NextFixedStep()) {
    world.RunFixedStep();
    Physics2D::Step();
    Physics3D::Step();
  }
  world.RunFrame();
  scheduler.ResumeDueRoutines();
  scheduler.MakeDueCalls();
  tween::Advance();

  // What this frame has created is started before it is drawn.
  world.RunStarts();
  world.RunLateFrame();
  ImmediateGui::BeginFrame();
  world.RunImmediateGui();
  Canvas::ForceUpdateAll();
  Rendering::DrawFrame();

  scheduler.ResumeEndOfFrameRoutines();
}

void App::CoveredFrame(double realSeconds) {
  World& world = World::Current();
  // Game time stands still here, with a delta of 0, while the overlay can still run on real time.
  FrameClock::Skip(realSeconds);
  EventSystem::Dispatch();

  world.RunStarts(World::Scope::OverlayOnly);
  world.RunFrame(World::Scope::OverlayOnly);
  world.RunLateFrame(World::Scope::OverlayOnly);
  ImmediateGui::BeginFrame();
  Canvas::ForceUpdateAll();
  Rendering::DrawFrame();
}

void App::FinishFrame() {
  World::Current().FinishFrame();
  Store::Commit();
  // Before the scene changes, so that the click that asked for it is not kept waiting.
  paused_ ? AudioSystem::Suspend() : AudioSystem::Mix();
  if (!paused_) SceneLoader::Current().FinishFrame();
}

void App::SetInBackground(bool inBackground) {
  inBackground_ = inBackground;
  ReportPause();
}

void App::SetFocused(bool focused) {
  // A change during a pause is just remembered; ReportPause passes the focus on at the resume.
  if (std::exchange(focused_, focused) != focused && !paused_) World::Current().TellAppFocusChanged(focused);
}

void App::ReportPause() {
  const bool paused = inBackground_ || Device::IsCovered();
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) AudioSystem::Suspend();
  // Pausing also counts as losing focus. An app that had already lost it was told so then, and is
  // not told again.
  if (focused_) World::Current().TellAppFocusChanged(!paused);
  World::Current().TellAppPaused(paused);
}

}  // namespace zorva
