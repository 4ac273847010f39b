/*
 * Owns the scene objects and takes their components through creation, activation, start, the
 * phases of each frame and destruction. Refresh compares what a component should be doing with
 * what it is doing and makes the callbacks for the difference; building, switching and destroying
 * all go through it. Destruction has two steps: Destroy makes the callbacks and marks things dead,
 * and FreeTheDead releases the memory later, so plain pointers hold during callbacks.
 */
#include "platform/scene/world.h"

#include <bit>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/scene/scheduler.h"

namespace zorva {
namespace {

int& caughtErrors = PerRun(0);

bool InScope(const Component& component, World::Scope scope) {
  return scope == World::Scope::Everything || component.Object().layer == kOverlayLayer;
}

}  // namespace

// Must be called while an error is being handled: the bare throw below raises that error again to
// find out its type, and without one it ends the program.
void ReportCaughtError(const Component* where) {
  ++caughtErrors;
  const std::string place =
      where ? fmt::format("{} on {}", TypeName(typeid(*where)), where->Object().Path()) : "the frame loop";
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("Caught an error in {}: {}", place, error.what());
  } catch (...) {
    LogError("Caught an unknown error in {}", place);
  }
}

int CaughtErrorCount() { return caughtErrors; }

World& World::Current() { return RunState<World>(); }

SceneObject& World::CreateObject(std::string name) {
  // Plain new, because the constructor is private and std::make_unique can't reach it.
  return *objects_.emplace_back(new SceneObject(std::move(name)));
}

void World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
  Component& added = *object.components_.emplace_back(std::move(component));
  added.object_ = &object;
  // Serials grow in order of attachment, and RefreshActivation sorts by them.
  added.serial_ = nextSerial_++;
  components_.push_back(&added);
  // Runs at once, even during a build or on an object that is off, and so before OnCreate.
  added.OnAttached();
  if (buildDepth_ > 0) {
    added.beingBuilt_ = true;
    beingBuilt_.emplace_back(added);
  } else {
    Refresh(added);
  }
}

void World::Build(const std::function<void()>& build) {
  ++buildDepth_;
  try {
    build();
  } catch (...) {
    // The depth has to come down after an error too, or components would be held back from then
    // on.
    EndBuild();
    throw;
  }
  EndBuild();
}

void World::EndBuild() {
  if (--buildDepth_ > 0) return;
  // The list is taken out first, because the callbacks below may build something themselves and
  // fill it anew. References are used since one component may destroy another.
  const std::vector<Ref<Component>> built = std::exchange(beingBuilt_, {});
  // All are released first, so that one that another switches on is created within that call.
  for (const Ref<Component>& component : built) {
    if (component) component->beingBuilt_ = false;
  }
  for (const Ref<Component>& component : built) {
    if (component) Refresh(*component);
  }
}

void World::RefreshActivation(SceneObject& object) {
  std::vector<Component*> affected;
  // All flags of the subtree are settled before the first callback, so no callback sees it half
  // switched.
  UpdateActiveFlags(object, affected);
  std::ranges::sort(affected, {}, &Component::serial_);
  // Routines are stopped before the components hear that they are off.
  if (!affected.empty() && !object.active_) Scheduler::Current().StopRoutinesOfInactiveObjects();
  for (Component* component : affected) Refresh(*component);
}

void World::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // An object whose state stays the same can't change those below it. Switching on a child of an
  // inactive parent ends here.
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (SceneObject* child : object.children_) UpdateActiveFlags(*child, affected);
}

void World::Refresh(Component& component) {
  // A function, not a value, because OnCreate may switch off or destroy the component and the
  // answer is needed again afterwards.
  const auto isOn = [&] { return component.object_->active_ && !component.dying_ && !component.beingBuilt_; };
  // Creation happens once, when the object is first on, whether or not the component is enabled.
  // The flag is set before the call, so a nested Refresh can't repeat it.
  if (isOn() && !std::exchange(component.created_, true)) Guarded(&component, [&] { component.OnCreate(); });

  const bool shouldRun = isOn() && component.enabled_;
  if (shouldRun == component.running_) return;
  // Set before the callback, so a Refresh from within it compares against the new state.
  component.running_ = shouldRun;
  phaseListsAreStale_ = true;
  if (shouldRun && !component.started_) unstarted_.emplace_back(component);
  Guarded(&component, [&] { shouldRun ? component.OnActivated() : component.OnDeactivated(); });
}

void World::Destroy(SceneObject& object) {
  // Guards against a second call from a callback, and also makes UpdateActiveFlags treat the
  // object as off.
  if (std::exchange(object.dying_, true)) return;
  // The whole subtree is deactivated before any part of it gets OnDestroyed.
  RefreshActivation(object);
  for (size_t i = 0; i < object.components_.size(); ++i) Destroy(*object.components_[i]);
  // Walks a copy, as each child removes itself from the list. The parent check passes over
  // children that a callback has moved elsewhere.
  for (SceneObject* child : std::vector(object.children_)) {
    if (child->parent_ == &object) Destroy(*child);
  }
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.MarkDead();
  hasDead_ = true;
}

void World::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  // Brings OnDeactivated, if it was running, before OnDestroyed.
  Refresh(component);
  // A component that never got OnCreate gets no OnDestroyed either.
  if (component.created_) Guarded(&component, [&] { component.OnDestroyed(); });
  component.MarkDead();
  hasDead_ = true;
}

void World::DestroyLater(const Ref<SceneObject>& object, float delay) {
  doomedObjects_.push_back({object, FrameClock::GameSeconds() + delay});
}

void World::DestroyLater(const Ref<Component>& component) { doomedComponents_.push_back(component); }

void World::DestroySceneObjects() {
  for (size_t i = 0, count = objects_.size(); i < count; ++i) {
    // Only roots are looked at; children go with their parents.
    if (!objects_[i]->parent_ && !objects_[i]->survivesLoads_) Destroy(*objects_[i]);
  }
  FreeTheDead();
}

void World::DestroyEverything() {
  // The scene goes first, since its objects may still call on the survivors.
  DestroySceneObjects();
  // The size is read anew each time, so objects created by these callbacks are destroyed as well.
  for (size_t i = 0; i < objects_.size(); ++i) Destroy(*objects_[i]);
  FreeTheDead();
}

void World::RunStarts(Scope scope) {
  std::vector<Ref<Component>> waiting;
  // Repeats until the queue is empty, because an OnStart may switch on further components, which
  // then start in this call too.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      // One that was switched off before its start is dropped; Refresh queues it again when it
      // comes back on.
      if (!component || !component->running_ || component->started_) continue;
      if (!InScope(*component, scope)) {
        // Kept apart until the end, since putting it back into the queue now would make the loop
        // endless.
        waiting.push_back(component);
        continue;
      }
      component->started_ = true;
      phaseListsAreStale_ = true;
      Guarded(component.Get(), [&] { component->OnStart(); });
    }
  }
  unstarted_ = std::move(waiting);
}

void World::RunPhase(Component::Phase phase, Component::Method callback, Scope scope) {
  if (phaseListsAreStale_) RebuildPhaseLists();
  // A phase is a single bit, and its position is the list's index: the value 4 selects list 2.
  for (Component* component : phaseLists_[size_t(std::countr_zero(uint8_t(phase)))]) {
    // Tested again because an earlier callback in this pass may have switched it off.
    if (!component->running_ || !InScope(*component, scope)) continue;
    Guarded(component, [&] { (component->*callback)(); });
    // A phase marked as unused has the lists rebuilt before the next phase runs, which leaves the
    // component out of that list.
    if (component->unusedPhases_ & phase) phaseListsAreStale_ = true;
  }
}

void World::RebuildPhaseLists() {
  phaseListsAreStale_ = false;
  for (auto& list : phaseLists_) list.clear();
  for (Component* component : components_) {
    if (!component->running_ || !component->started_) continue;
    for (size_t phase = 0; phase < phaseLists_.size(); ++phase) {
      // A mask of binary 101 keeps the component out of lists 0 and 2.
      if (!(component->unusedPhases_ & 1u << phase)) phaseLists_[phase].push_back(component);
    }
  }
}

void World::FinishFrame() {
  // Components queued by these callbacks wait for the next frame's end.
  for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
    if (component) Destroy(*component);
  }
  for (size_t i = 0; i < doomedObjects_.size(); ++i) {
    // A copy, because callbacks may add to the list and move its entries. Objects they add without
    // a delay are still reached in this loop.
    const Doomed doomed = doomedObjects_[i];
    if (doomed.object && HasPassed(doomed.due, FrameClock::GameSeconds())) Destroy(*doomed.object);
  }
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
  FreeTheDead();
}

void World::FreeTheDead() {
  if (hasDead_) {
    // What was put under an object after its death goes with it.
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (objects_[i]->parent_ && !objects_[i]->parent_->IsAlive()) Destroy(*objects_[i]);
    }
  }
  // Before the objects, because a routine's locals may still refer to them.
  Scheduler::Current().DropEnded();
  if (!std::exchange(hasDead_, false)) return;

  const auto isDead = [](const auto& entity) { return !entity->IsAlive(); };
  // Goes first, because it reads through plain pointers to components and objects that the next
  // two lines free.
  std::erase_if(components_,
                [&](Component* component) { return isDead(component) || isDead(component->object_); });
  for (const auto& object : objects_) std::erase_if(object->components_, isDead);
  std::erase_if(objects_, isDead);
  // The phase lists hold plain pointers too and must not be used again as they are.
  phaseListsAreStale_ = true;
}

void World::TellAll(const std::function<void(Component&)>& tell) {
  // Components attached by these callbacks aren't told.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (component.running_) Guarded(&component, [&] { tell(component); });
  }
}

void World::TellSceneLoaded() { TellAll(&Component::OnSceneLoaded); }

void World::TellAppPaused(bool paused) {
  TellAll([paused](Component& component) { component.OnAppPaused(paused); });
}

void World::TellAppFocusChanged(bool focused) {
  TellAll([focused](Component& component) { component.OnAppFocusChanged(focused); });
}

void World::TellAppQuitting() { TellAll(&Component::OnAppQuitting); }

}  // namespace zorva
