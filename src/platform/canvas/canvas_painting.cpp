/*
 * Draws a canvas by walking its objects from parent to child, so later ones cover earlier ones.
 * Before the walk, the tints and press scales of all controls are collected into maps; on the way
 * down, opacity, clip and visibility are inherited and scales multiply into the transform. The
 * painter's transform and opacity are put back at the end.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/canvas/controls.h"
#include "platform/canvas/inherited.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

constexpr float kPressedScale = 0.94f;

Mat4 ScaleAbout(Vec3 center, float scale) {
  // Moves the centre to the origin, scales and moves back, so the centre itself stays where it is.
  return glm::translate(glm::scale(glm::translate(Mat4(1), center), Vec3(scale)), -center);
}

}  // namespace

/// One drawing of one canvas. The looks of controls exist only here, so they never fight with code that
/// animates the same colours and scales.
class CanvasPainting {
 public:
  CanvasPainting(Painter& painter, const SceneObject& root) : painter_(painter), root_(root) {
    for (const Ref<Selectable>& control : root.GetComponentsInChildren<Selectable>()) NoteLook(*control);
  }

  void Paint() {
    const Mat4 transform = painter_.transform;
    const float opacity = painter_.opacity;
    const Inherited inherited = Inherited::At(root_);
    painter_.PushClip(inherited.clip);
    PaintTree(root_, inherited, transform);
    painter_.PopClip();
    painter_.transform = transform;
    painter_.opacity = opacity;
  }

 private:
  void NoteLook(const Selectable& control) {
    if (const Color tint = control.Tint(); control.targetGraphic && tint != kWhite) {
      tints_[control.targetGraphic.Get()] = tint;
    }
    if (const float depth = control.PressDepth(); control.pressVisual && depth > 0) {
      // Half pressed gives a scale of 0.97. Controls at rest get no entry, and a missing entry
      // means no change.
      scales_[control.pressVisual.Get()] = Lerp(1.0f, kPressedScale, depth);
    }
  }

  void PaintTree(const SceneObject& object, const Inherited& inherited, Mat4 worldToScreen) {
    // Returning here leaves out everything below the object too.
    if (!inherited.shown || inherited.alpha <= 0) return;
    if (const auto scale = scales_.find(&object); scale != scales_.end()) {
      const auto* rect = object.As<RectTransform>();
      const Vec3 center = rect ? Vec3(rect->ScreenRect().Center(), 0) : object.Position();
      // The matrix is this call's own copy, so the scale reaches the children but not the
      // siblings.
      worldToScreen *= ScaleAbout(center, scale->second);
    }

    PaintObject(object, inherited, worldToScreen);
    for (const SceneObject* child : object.ChildList()) {
      // A canvas with its own sorting is drawn by its own DrawTree and would otherwise appear
      // twice.
      if (!child->IsActive() || IsSortedApart(*child)) continue;
      const Inherited below = inherited.Into(*child);
      const bool clips = below.clip != inherited.clip;
      if (clips) painter_.PushClip(below.clip);
      PaintTree(*child, below, worldToScreen);
      if (clips) painter_.PopClip();
    }
  }

  void PaintObject(const SceneObject& object, const Inherited& inherited, const Mat4& worldToScreen) {
    for (const auto& component : object.Components()) {
      auto* drawable = component->IsActiveAndEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
      if (!drawable) continue;
      if (auto* graphic = dynamic_cast<Graphic*>(drawable)) {
        // Skips this graphic alone; children may lie elsewhere and are still visited.
        if (IsOutOfSight(object, inherited.clip)) continue;
        const auto tint = tints_.find(graphic);
        // Written at every drawing, so a tint from an earlier one does not linger.
        graphic->tint_ = tint != tints_.end() ? tint->second : kWhite;
      }
      painter_.transform = worldToScreen * object.LocalToWorld();
      painter_.opacity = inherited.alpha;
      Guarded(drawable, [&] { drawable->Draw(painter_); });
      // Keeps one component's additive drawing from carrying over to the next.
      painter_.additive = false;
    }
  }

  static bool IsOutOfSight(const SceneObject& object, const Rect& clip) {
    const auto* rect = object.As<RectTransform>();
    if (!rect) return false;
    // Text may spill over its rectangle, so only what is well clear is left out.
    constexpr float kSpill = 200;
    // Grows the clip by 200 on each side, hence twice that in size.
    return !rect->ScreenRect().Overlaps({clip.min - kSpill, clip.size + 2 * kSpill});
  }

  Painter& painter_;
  const SceneObject& root_;
  std::map<const Graphic*, Color> tints_;
  std::map<const SceneObject*, float> scales_;
};

void Canvas::DrawTree(Painter& painter) {
  if (!IsSortedAlone()) return;
  // Comes before painting, so that rectangles and clips match the current size of the screen.
  Fit();
  CanvasPainting(painter, Object()).Paint();
}

}  // namespace zorva
