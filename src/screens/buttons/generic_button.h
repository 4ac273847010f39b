#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "screens/i_button_handler.h"

namespace zorva {

class PassThroughPlane;

/// A button made of sprites and a collider, which reports every release as a click. Its looks are optional
/// children, found by name: "Highlighter", "DownState", "DisabledState" and "Text".
class GenericButton : public Component {
 public:
  static constexpr Vec3 INVISIBLE_POSITION{0, 20000, 20000};

  /// When left empty, the one on the scene's "ScreenController" object.
  Ref<IButtonHandler> mButtonHandler;
  std::string mLabel;
  /// The drag plane that the button sits on, and hands the pointer on to.
  Ref<PassThroughPlane> mContainerPlane;
  /// Where the focus goes from here, in order of preference.
  std::vector<Ref<GenericButton>> tabbingLeft, tabbingRight, tabbingUp, tabbingDown;
  Vec3 visiblePosition{0};
  /// Looked up on creation; the scene sets them for the kinds of button that replace that step.
  Ref<SceneObject> highlighter, downStateLayer;

  virtual void Highlight();
  virtual void Unhighlight();
  void ShowDownState();
  void HideDownState();
  void SetText(std::string text);

  /// A disabled button only looks so and is passed over by the focus; the pointer still works it.
  void Enable(bool shouldEnable);
  bool IsEnabled() const { return isEnabled; }
  virtual void SetVisible(bool bVisible);
  virtual void SetActive(bool bActive);

  /// The world point under the pointer, in the button's plane.
  Vec3 GetHitPoint() const;
  Vec2 GetScreenHitPoint() const;

  /// Activation by a key, a remote or a pad.
  virtual void HandleKeyDownFromNonTouch();
  // True when the receiver moved the focus itself.
  virtual bool HandleTabbingLeft();
  virtual bool HandleTabbingRight();
  virtual bool HandleTabbingUp();
  virtual bool HandleTabbingDown();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override { mContainerPlane = nullptr; }
  void OnPressed() override;
  void OnDragged() override;
  void OnReleased() override;
  void OnPointerLeft() override;

  virtual void InvokeClickHandler();
  /// Whether the press that ends now was a tap rather than a drag or a long hold.
  virtual bool IsValidClick();

  void ReleaseContainerPlane();
  void ReportPreClick();
  void ReportClick();
  /// The release of a button that animates before it reports: true when it goes on to do so.
  bool AcceptRelease();

  Vec3 mClickWorldPosition{0};
  Vec2 mClickScreenPosition{0};
  Plane mHitPlane;
  bool mIsClicked = false;
  float mMouseDownTime = 0;
  float mDragMaxDistance = 0;
  bool isEnabled = true;
  bool isMouseDown = false;

 private:
  void ShowLabel();
};

}  // namespace zorva
