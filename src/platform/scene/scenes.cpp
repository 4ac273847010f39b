/*
 * Holds the registered scenes by name and replaces the active one. Load and LoadAsync only note a
 * request; SceneLoader::FinishFrame advances the pending loads and makes at most one change,
 * through ChangeTo. The searches at the end go through World's lists and skip what is inactive.
 */
#include "platform/scene/scenes.h"

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace zorva {
namespace {

// A scene is built in one go, so a load's progress only gives the caller a few frames to show it.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kLoadedProgress = 0.9f;

std::string UnknownScene(std::string_view name) {
  return fmt::format("there is no scene named \"{}\"", name);
}

bool CheckExists(std::string_view name) {
  if (!Scenes::Exists(name)) LogError("Can't load the scene: {}", UnknownScene(name));
  return Scenes::Exists(name);
}

// The member pointer selects the field to compare, so names and tags share one search. The first
// match wins.
Ref<SceneObject> FindActive(std::string SceneObject::*field, std::string_view value) {
  for (const auto& object : World::Current().Objects()) {
    if (object->IsActive() && (*object).*field == value) return *object;
  }
  return nullptr;
}

}  // namespace

SceneLoader& SceneLoader::Current() { return RunState<SceneLoader>(); }

void SceneLoader::ChangeTo(const std::string& name) {
  // Checked before anything is destroyed, so an unknown name leaves the old scene standing.
  if (!Scenes::Exists(name)) throw EngineError(UnknownScene(name));
  World& world = World::Current();
  world.DestroySceneObjects();
  // The name is empty until a first scene has been active, and then there is nothing to announce.
  if (!active_.empty()) Guarded(nullptr, [this] { unloaded_(active_); });

  // Whatever else the old scene asked for ends with it.
  next_.reset();
  // All pending loads are marked done, whichever scene they named, so a WaitFor on any of them
  // comes to an end. This happens before the build, so requests made by the new scene are kept.
  for (const auto& load : std::exchange(loads_, {})) *load = {load->scene, 1, true};

  // Set before the build, so that the new scene's code already sees its own name in ActiveName.
  active_ = name;
  FrameClock::MarkSceneLoad();
  world.Build(builders_.at(name));
  // Follows the build, when the new components have been created and switched on; running
  // survivors are told as well.
  world.TellSceneLoaded();
}

void SceneLoader::FinishFrame() {
  for (const auto& load : loads_) {
    // Tested before the step, so the caller gets to see 0.9: progress is 0.3, 0.6 and 0.9 after
    // three frames, and the fourth requests the change. A scene that is already requested takes
    // precedence, and then the earliest load.
    if (load->progress >= kLoadedProgress && load->allowSceneActivation && !next_) next_ = load->scene;
    load->progress = std::min(load->progress + kProgressPerFrame, kLoadedProgress);
  }
  // Works on a copy of the name, because ChangeTo resets next_ while it still needs the name.
  if (const std::optional<std::string> name = next_) Guarded(nullptr, [&] { ChangeTo(*name); });
}

void Scenes::Load(std::string_view name) {
  // A later call in the same frame replaces an earlier one.
  if (CheckExists(name)) SceneLoader::Current().next_ = name;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
  load->isDone = !CheckExists(name);
  if (!load->isDone) SceneLoader::Current().loads_.push_back(load);
  return load;
}

const std::string& Scenes::ActiveName() { return SceneLoader::Current().active_; }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : SceneLoader::Current().builders_) names.push_back(name);
  return names;
}

bool Scenes::Exists(std::string_view name) { return SceneLoader::Current().builders_.contains(name); }

void Scenes::Register(SceneDefinition scene) {
  SceneLoader::Current().builders_[scene.name] = std::move(scene.build);
}

Event<const std::string&>& Scenes::Unloaded() { return SceneLoader::Current().unloaded_; }

// Takes the load by value, so the suspended routine shares ownership of it.
Routine WaitFor(std::shared_ptr<SceneLoad> load) {
  while (!load->isDone) co_await NextFrame();
}

// Returns a separate list of references, so callers such as Broadcast can create or destroy
// objects while they go through it.
std::vector<Ref<SceneObject>> ActiveObjects() {
  std::vector<Ref<SceneObject>> found;
  for (const auto& object : World::Current().Objects()) {
    if (object->IsActive()) found.emplace_back(*object);
  }
  return found;
}

Ref<SceneObject> FindObject(std::string_view name) { return FindActive(&SceneObject::name, name); }

Ref<SceneObject> FindObjectWithTag(std::string_view tag) { return FindActive(&SceneObject::tag, tag); }

void detail::SearchComponents(const std::function<bool(Component&)>& visit) {
  for (Component* component : World::Current().Components()) {
    // Dead components stay listed until World frees them, hence the check.
    if (component->Object().IsActive() && component->IsAlive() && visit(*component)) return;
  }
}

}  // namespace zorva
