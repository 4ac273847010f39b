#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/callbacks.h"

namespace zorva {

/// Owns every object, and takes their components through creation, activation, frames and destruction.
///
/// Callbacks may create and destroy anything. That is safe because destruction only marks things dead: memory
/// is freed, and lists shrink, in `FinishFrame` alone.
class World {
 public:
  /// Which components a per-frame step reaches.
  enum class Scope { Everything, OverlayOnly };

  static World& Current();

  SceneObject& CreateObject(std::string name);
  void Attach(SceneObject& object, std::unique_ptr<Component> component);
  /// Holds back the creation of the components that `build` adds until the outermost build has ended.
  void Build(const std::function<void()>& build);

  /// Follows a change of the object's own switch or of its parent.
  void RefreshActivation(SceneObject& object);
  /// Gives the component the callbacks that its state now calls for.
  void Refresh(Component& component);

  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  void DestroyLater(const Ref<SceneObject>& object, float delay);
  void DestroyLater(const Ref<Component>& component);
  static void KeepAcrossScenes(SceneObject& object) { object.survivesLoads_ = true; }
  void DestroySceneObjects();
  void DestroyEverything();

  void RunStarts(Scope scope = Scope::Everything);
  void RunFixedStep() { RunPhase(Component::kFixedStep, &Component::OnFixedStep, Scope::Everything); }
  void RunFrame(Scope scope = Scope::Everything) { RunPhase(Component::kFrame, &Component::OnFrame, scope); }
  void RunLateFrame(Scope scope = Scope::Everything) {
    RunPhase(Component::kLateFrame, &Component::OnLateFrame, scope);
  }
  void RunImmediateGui() {
    RunPhase(Component::kImmediateGui, &Component::OnDrawImmediateGui, Scope::Everything);
  }
  /// Carries out the destructions that are due, and frees what is dead.
  void FinishFrame();

  void TellSceneLoaded();
  void TellAppPaused(bool paused);
  void TellAppFocusChanged(bool focused);
  void TellAppQuitting();

  /// In creation order; what was destroyed in this frame is still listed.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  const std::vector<Component*>& Components() const { return components_; }

 private:
  struct Doomed {
    Ref<SceneObject> object;
    double due;
  };

  void RunPhase(Component::Phase phase, Component::Method callback, Scope scope);
  void RebuildPhaseLists();
  void TellAll(const std::function<void(Component&)>& tell);
  void EndBuild();
  void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected);
  void FreeTheDead();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Ref<Component>> beingBuilt_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Doomed> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  /// The running components that use each per-frame callback.
  std::array<std::vector<Component*>, 4> phaseLists_;
  uint64_t nextSerial_ = 0;
  int buildDepth_ = 0;
  bool phaseListsAreStale_ = false;
  bool hasDead_ = false;
};

}  // namespace zorva
