/*
 * Gathers what each camera can see into one draw list, and notices renderers that no camera sees
 * any longer. Renderers and draw roots enter the stage on activation and leave on deactivation; it
 * keeps plain pointers, so that pairing must hold. Each camera, in order of depth, gets a pass
 * that culls, sorts and then paints into the shared list. A last pass without a camera lays the
 * remaining draw roots on top.
 */
#include "platform/graphics/draw/stage.h"

#include <tuple>
#include <utility>

#include "platform/device.h"
#include "platform/graphics/draw/list_painter.h"
#include "platform/per_run.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

/// What a camera can see in this frame.
class View {
 public:
  explicit View(const Camera& camera) : camera_(&camera), toScreen_(camera.WorldToScreen()) {}

  Mat4 ToScreen(const Renderer& renderer) const { return toScreen_ * renderer.Object().LocalToWorld(); }

  /// A renderer is out of view when all its corners lie beyond the same side.
  bool Sees(const Renderer& renderer) const {
    if (!camera_->cullingMask.Contains(renderer.Object().layer)) return false;
    const Mat4 matrix = ToScreen(renderer);
    const Rect bounds = renderer.LocalBounds();
    const glm::vec4 corner = matrix * glm::vec4(bounds.min, 0, 1);
    const glm::vec4 across = matrix[0] * bounds.size.x;
    const glm::vec4 up = matrix[1] * bounds.size.y;
    // A side counts only if its bit is set for all four corners. Corners left and right of the
    // screen give 1 and 2, which share no bit, so a renderer wider than the screen is kept.
    return (SidesBeyond(corner) & SidesBeyond(corner + across) & SidesBeyond(corner + up) &
            SidesBeyond(corner + across + up)) == 0;
  }

 private:
  /// A bit for each of the view's six sides.
  int SidesBeyond(const glm::vec4& point) const {
    // The limits are multiplied by w, so nothing is divided and a w of 0 does no harm. On a screen
    // 800 wide, x = 1700 with w = 2 lies beyond the limit of 1600.
    return (point.x < 0) | (point.x > screen_.x * point.w) << 1 | (point.y < 0) << 2 |
           (point.y > screen_.y * point.w) << 3 | (point.z < camera_->nearClip) << 4 |
           (point.z > camera_->farClip) << 5;
  }

  const Camera* camera_;
  Mat4 toScreen_;
  Vec2 screen_ = Display::Size();
};

/// A renderer or a draw root, waiting for its turn.
struct Item {
  SortingLayer layer;
  int order;
  float distance = 0;
  Mat4 transform{1};
  Ref<Renderer> renderer;
  Ref<DrawRoot> root;

  bool IsBehind(const Item& other) const {
    // The distances are swapped, so the farther item sorts first: for 10 against 4 the test is 4 <
    // 10.
    return std::tie(layer, order, other.distance) < std::tie(other.layer, other.order, distance);
  }

  void Draw(DrawList& list) const {
    ListPainter painter(list);
    painter.transform = transform;
    if (renderer) Guarded(renderer.Get(), [&] { renderer->Draw(painter); });
    if (root) Guarded(root.Get(), [&] { root->DrawTree(painter); });
  }
};

}  // namespace

Stage& Stage::Current() { return RunState<Stage>(); }

void Stage::Remove(Renderer& renderer) {
  const auto found = std::ranges::find(renderers_, &renderer, &Entry::renderer);
  if (found != renderers_.end()) renderers_.erase(found);
}

std::vector<Ref<Camera>> Stage::Cameras() const {
  std::vector<Ref<Camera>> cameras(cameras_.begin(), cameras_.end());
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Ref<Camera> Stage::CameraTagged(std::string_view tag) const {
  const auto found =
      std::ranges::find_if(cameras_, [&](Camera* camera) { return camera->Object().tag == tag; });
  return found == cameras_.end() ? nullptr : *found;
}

DrawList Stage::Record() const {
  DrawList list{.screenSize = Display::Size()};
  for (const Ref<Camera>& camera : Cameras()) {
    if (camera) RecordPass(camera.Get(), list);
  }
  RecordPass(nullptr, list);
  return list;
}

DrawList Stage::Record(const Camera& camera) const {
  DrawList list{.screenSize = Display::Size()};
  RecordPass(&camera, list);
  return list;
}

void Stage::RecordPass(const Camera* camera, DrawList& list) const {
  std::vector<Item> items;
  if (camera) {
    if (camera->clearsScreen) {
      // Also drops what cameras of lower depth have recorded in this list.
      list.quads.clear();
      list.background = Color32::From(camera->backgroundColor);
    }
    const View view(*camera);
    for (const Entry& entry : renderers_) {
      Renderer& renderer = *entry.renderer;
      if (!view.Sees(renderer) || renderer.Object().GetComponentInParent<DrawRoot>()) continue;
      const Mat4 transform = view.ToScreen(renderer);
      items.push_back({renderer.sortingLayer, renderer.sortingOrder, transform[3].z, transform, renderer});
    }
  }
  for (DrawRoot* root : roots_) {
    // A root keeps distance 0, so it comes after renderers of the same layer and order that have a
    // positive distance.
    if (root->SortedWith() != camera) continue;
    items.push_back({.layer = root->sortingLayer, .order = root->sortingOrder, .root = root});
  }
  // Stable, so full ties keep the order of registration, with renderers before roots.
  std::ranges::stable_sort(items, &Item::IsBehind);
  for (const Item& item : items) item.Draw(list);
}

void Stage::ReportVisibility() {
  std::vector<View> views;
  for (const Camera* camera : cameras_) views.emplace_back(*camera);

  // Callbacks wait until the loop is over, because one that deactivates a renderer would change
  // `renderers_` during the walk.
  std::vector<Ref<SceneObject>> gone;
  for (Entry& entry : renderers_) {
    SceneObject& object = entry.renderer->Object();
    // Most renderers are alone on their object, with nobody to tell.
    if (object.Components().size() == 1) continue;
    const bool visible =
        std::ranges::any_of(views, [&](const View& view) { return view.Sees(*entry.renderer); });
    // Stores the new state and reports only a change from seen to unseen. A new entry starts as
    // unseen, so it is not reported before it has been in view.
    if (std::exchange(entry.wasVisible, visible) && !visible) gone.emplace_back(object);
  }
  for (const Ref<SceneObject>& object : gone) {
    if (object) Callbacks::Send(*object, Callbacks::kBecameInvisible);
  }
}

void DrawRoot::OnActivated() { Stage::Current().Add(*this); }
void DrawRoot::OnDeactivated() { Stage::Current().Remove(*this); }

}  // namespace zorva
