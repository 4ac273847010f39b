#pragma once

#include "platform/scene.h"

namespace zorva {

class Canvas;

/// A rectangle on a canvas, anchored to the rectangle of its parent. Its pivot is its object's local
/// position, so moving either moves both. Reading it always gives what the current anchors and parents make
/// of it.
class RectTransform : public Component {
 public:
  /// Both anchors and the pivot at `anchor`, a share of the parent's rectangle.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Fills the parent, less a margin.
  RectTransform& Stretch(Vec2 margin = Vec2(0));

  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Vec2 Pivot() const;
  /// Keeps the anchored position and the size delta.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const;
  RectTransform& SetSizeDelta(Vec2 size);
  /// The lower-left and upper-right corners, each from its anchor.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  RectTransform& SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return LocalRect().size; }
  void SetWidth(float width);
  void SetHeight(float height);
  /// Around the pivot, in the object's own units.
  Rect LocalRect() const;
  /// The upright screen pixels that it covers.
  Rect ScreenRect() const;

 private:
  friend class Canvas;

  void OnAttached() override;
  void OnReparented(Keep keep) override;

  /// Brings the canvas above up to date, whose size depends on fields that anybody may have changed.
  void FitCanvas() const;
  /// Takes over what happened behind its back, before a change of its own.
  void CatchUp();
  void FindParent();
  void FollowParent();
  Rect ParentRect() const { return parent_ ? parent_->rect_ : Rect{}; }
  Vec2 AnchorPoint() const;
  Vec2 CurrentOffset() const;
  RectTransform& Apply();

  /// Sends `OnRectResized` for the sizes that changed since the last call; false when none did.
  static bool ReportResizes();

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{100};
  /// Replaces the anchors while this is the rectangle of an outermost canvas.
  std::optional<Vec2> drivenSize_;

  // What the fields above came to when they were last applied.
  Rect rect_;
  Vec2 anchorPoint_{0};
  Vec2 appliedPosition_{0};

  Ref<RectTransform> parent_;
  Ref<Canvas> canvas_;
  bool resizeIsPending_ = false;
};

/// Places the active children of its object whenever the canvas is laid out.
class LayoutGroup : public Component {
 public:
  virtual void Arrange() = 0;

  /// Arranges every active group once.
  static void ArrangeAll();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
};

/// Equal cells, row by row from the top left; the full grid stands centred in the rectangle's width.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columnCount = 4;
  float topPadding = 0;

  void Arrange() override;
};

enum class Axis { Horizontal, Vertical };

/// A row from the left or a column from the top. Children keep their sizes and are centred across it.
class StackLayout : public LayoutGroup {
 public:
  Axis axis = Axis::Vertical;
  float spacing = 0;
  float padding = 0;
  /// The rectangle takes the stack's length; otherwise the stack stands centred in it.
  bool fitsContent = false;

  void Arrange() override;
};

}  // namespace zorva
