#pragma once

#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/draw/draw_list.h"
#include "platform/graphics/renderers.h"

namespace zorva {

/// Knows the active cameras, renderers and draw roots, and what each camera sees of them.
class Stage {
 public:
  static Stage& Current();

  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Add(Renderer& renderer) { renderers_.push_back({&renderer}); }
  void Add(DrawRoot& root) { roots_.push_back(&root); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  void Remove(Renderer& renderer);
  void Remove(DrawRoot& root) { std::erase(roots_, &root); }

  /// In drawing order.
  std::vector<Ref<Camera>> Cameras() const;
  Ref<Camera> CameraTagged(std::string_view tag) const;

  /// The whole screen as it stands.
  DrawList Record() const;
  DrawList Record(const Camera& camera) const;

  /// Tells the objects whose renderers have left the view of every camera since the last call.
  void ReportVisibility();

 private:
  struct Entry {
    Renderer* renderer;
    bool wasVisible = false;
  };

  /// What `camera` sees; with none, the draw roots that lie over all cameras.
  void RecordPass(const Camera* camera, DrawList& list) const;

  std::vector<Camera*> cameras_;
  std::vector<Entry> renderers_;
  std::vector<DrawRoot*> roots_;
};

}  // namespace zorva
