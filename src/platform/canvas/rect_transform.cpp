/*
 * Works out rectangles from anchors, pivot, offset and size delta, and caches them in rect_. Each
 * setter calls CatchUp first, which fits the canvases above and takes in a direct move of the
 * object, then changes its fields and ends in Apply. Apply moves the object and, when the
 * rectangle changed, makes the direct children follow, which carries the change down the tree.
 * Changes of size wait in a shared queue until ReportResizes sends them.
 */
#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

struct PendingResizes {
  std::vector<Ref<RectTransform>> rects;
};

}  // namespace

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  CatchUp();
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  return Apply();
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  CatchUp();
  anchorMin_ = Vec2(0);
  anchorMax_ = Vec2(1);
  // With anchors at 0 and 1, a margin of 10 gives a size delta of -20, so a parent 200 wide leaves
  // 180.
  return SetOffsets(margin, -margin);
}

Vec2 RectTransform::AnchorMin() const { return anchorMin_; }
Vec2 RectTransform::AnchorMax() const { return anchorMax_; }
Vec2 RectTransform::Pivot() const { return pivot_; }

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  CatchUp();
  anchorMin_ = min;
  anchorMax_ = max;
  return Apply();
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  CatchUp();
  pivot_ = pivot;
  return Apply();
}

Vec2 RectTransform::AnchoredPosition() const {
  FitCanvas();
  return CurrentOffset();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  CatchUp();
  anchoredPosition_ = position;
  return Apply();
}

Vec2 RectTransform::SizeDelta() const {
  FitCanvas();
  return drivenSize_.value_or(sizeDelta_);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 size) {
  CatchUp();
  sizeDelta_ = size;
  return Apply();
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot_; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - pivot_); }

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  CatchUp();
  sizeDelta_ = max - min;
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  return Apply();
}

void RectTransform::SetWidth(float width) {
  CatchUp();
  // Apply adds the span of the anchors again, so only the rest is stored: a width of 300 between
  // anchors 0.25 and 0.75 of a parent 400 wide leaves 100.
  sizeDelta_.x = width - ParentRect().size.x * (anchorMax_.x - anchorMin_.x);
  Apply();
}

void RectTransform::SetHeight(float height) {
  CatchUp();
  sizeDelta_.y = height - ParentRect().size.y * (anchorMax_.y - anchorMin_.y);
  Apply();
}

Rect RectTransform::LocalRect() const {
  FitCanvas();
  return rect_;
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  // World x and y are taken as pixels directly, with no camera in between.
  const Bounds bounds =
      Bounds{Vec3(local.Center(), 0), Vec3(local.size, 0)}.Transformed(Object().LocalToWorld());
  return {Vec2(bounds.Min()), Vec2(bounds.size)};
}

void RectTransform::OnAttached() {
  rect_ = Rect::Around(Vec2(0), sizeDelta_);
  OnReparented(Keep::WorldPlacement);
  // Children that had their rectangles before this one could not find it as their parent, so they
  // look again and keep their offsets.
  for (SceneObject* child : Object().ChildList()) {
    if (auto* rect = child->As<RectTransform>()) rect->OnReparented(Keep::LocalPlacement);
  }
}

void RectTransform::OnReparented(Keep keep) {
  anchoredPosition_ = CurrentOffset();
  // Saved before the new parent's canvas is fitted, since that can lay out this object again and
  // move it.
  const Vec2 position(Object().LocalPosition());
  FindParent();
  if (parent_) parent_->FitCanvas();
  // The object stays where it is and the offset gives way: position 30 with an anchor point at 50
  // becomes -20.
  if (keep == Keep::WorldPlacement && !drivenSize_) anchoredPosition_ = position - AnchorPoint();
  Apply();
}

void RectTransform::FitCanvas() const {
  // Upwards first, because an inner canvas may depend on the size of an outer one.
  if (parent_) parent_->FitCanvas();
  if (canvas_) canvas_->Fit();
}

void RectTransform::CatchUp() {
  FitCanvas();
  anchoredPosition_ = CurrentOffset();
}

void RectTransform::FindParent() {
  const Ref<SceneObject> parent = Object().Parent();
  parent_ = parent ? parent->As<RectTransform>() : nullptr;
}

void RectTransform::FollowParent() {
  // A direct move has to be measured from the old anchor point, before Apply replaces that and
  // overwrites the position.
  anchoredPosition_ = CurrentOffset();
  Apply();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 RectTransform::CurrentOffset() const {
  const Vec2 position(Object().LocalPosition());
  // Apply remembers the exact position that it wrote, so any difference is a move from outside.
  // With the anchor point at 100 and an offset of 20 it wrote 120; an object found at 150 now has
  // an offset of 50.
  const bool objectWasMoved = position != appliedPosition_ && !drivenSize_;
  return objectWasMoved ? position - anchorPoint_ : anchoredPosition_;
}

RectTransform& RectTransform::Apply() {
  if (!drivenSize_) {
    anchorPoint_ = AnchorPoint();
    appliedPosition_ = anchorPoint_ + anchoredPosition_;
    const Vec3 position(appliedPosition_, Object().LocalPosition().z);
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
  }

  const Vec2 size = drivenSize_.value_or(ParentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_);
  const Rect before = std::exchange(rect_, {-pivot_ * size, size});
  // Children depend on this rectangle alone, in local units, so a mere move ends here.
  if (rect_ == before) return *this;

  // The flag keeps a rectangle from queueing twice before the next report. A new pivot alone
  // changes the rectangle but not its size, so it is not reported.
  if (size != before.size && !std::exchange(resizeIsPending_, true)) {
    RunState<PendingResizes>().rects.push_back(this);
  }
  for (SceneObject* child : Object().ChildList()) {
    if (auto* rect = child->As<RectTransform>()) rect->FollowParent();
  }
  return *this;
}

bool RectTransform::ReportResizes() {
  // The queue is emptied before anything is sent, so resizes made by the callbacks wait for the
  // next call instead of changing the list under this loop.
  const auto resized = std::exchange(RunState<PendingResizes>().rects, {});
  for (const Ref<RectTransform>& rect : resized) {
    if (!rect) continue;
    // Cleared before sending, so that a callback which resizes this rectangle can queue it again.
    rect->resizeIsPending_ = false;
    Callbacks::Send(rect->Object(), Callbacks::kRectResized);
  }
  return !resized.empty();
}

}  // namespace zorva
