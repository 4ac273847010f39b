#pragma once

#include <vector>

#include "platform/tween.h"
#include "screens/buttons/generic_button.h"
#include "screens/navigation/pass_through_plane.h"

namespace zorva {

/// A drag plane that pages sideways between its children tagged "Item", by swipes or by keys. Up and down
/// move the focus between the items and the scene's "HomeButton".
class SwipingPlane : public PassThroughPlane {
 public:
  static constexpr int kNoItem = -1;

  /// `kNoItem` until one has been focused.
  int currentItemIndex = kNoItem;
  int targetItemIndex = 0;

  /// From the left; empty for an index that no item has.
  Ref<SceneObject> GetObjectAtIndex(int i) const;
  virtual void focusToObject(SceneObject& targetObject);
  /// Turns to that item, or to the nearest that there is.
  void FocusItemAt(int index);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPressed() override;
  void OnDragged() override;
  void OnReleased() override;

  virtual void OnDoneTweening() { SettleOnTarget(); }
  virtual void UnsetTweenFlag() { SettleOnTarget(); }

  int ItemCount() const { return int(objectsArrayList.size()); }
  /// Lights that item's "Highlighter" and no other.
  void HighlightItem(const Ref<SceneObject>& item);
  void ShowPageButtons();
  /// Tweens the item to the middle, and ends in `OnDoneTweening`.
  void MoveToItem(const SceneObject& item, float seconds, Ease ease);

  Ref<GenericButton> backButton;
  /// The focus is on the back button.
  bool isPageNavActive = false;
  Ref<SceneObject> nextButton, previousButton;
  std::vector<Ref<SceneObject>> objectsArrayList;
  /// The horizontal axis has kept its direction since the last frame.
  bool isDirectionalButtonHeldDown = false;
  bool isTweening = false;

 private:
  void HandleKeys();
  void FocusBackButton(bool focused);
  void StepTo(int index);
  void ActivateFocused();
  void ResolveSwipe();
  void SettleOnTarget();

  float previousXAxisValue = 0;
  float previousYAxisValue = 0;
  bool isTouchDetected = false;
  float mousePosDiff = 0;
  Vec3 v3StartPos{0};
  Vec3 v3LastPos{0};
  Vec3 v3Delta{0};
  float fStartTime = 0;
  // The world points of the screen's lower corners, and the whole width between them.
  Vec3 topLeftPosition{0};
  Vec3 topRightPosition{0};
  float halfScreenDistance = 0;
  /// A swipe waits to be resolved.
  bool bTranslating = false;
};

}  // namespace zorva
