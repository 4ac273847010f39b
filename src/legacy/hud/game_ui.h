#pragma once

#include "platform/graphics/camera.h"
#include "platform/scene.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

/// The bar of buttons and readouts at the top of a puzzle, laid out from the corners of what "GUICamera"
/// sees, in multiples of the options button's size. It needs that camera, that button and "Bar"; the rest is
/// optional.
class GameUI : public Component, private ScreenSizeWatch {
 public:
  /// Which of the two movable-piece buttons the next `ShowBar` offers.
  bool isShowMovableButtonActive = true;

  /// A visible bar also slides to its new place.
  virtual void AdjustPosition();
  virtual void ShowBar();
  virtual void HideBar(bool shouldTween);
  void HideAfterWin();

  /// The screen y of the options button's lower edge.
  float GetTopPos() const;
  static void PlayButtonClickSound();

 protected:
  void OnCreate() override;
  void OnStart() override { AdjustPosition(); }
  void OnFrame() override;

 private:
  struct Measures;

  Measures Measure() const;
  void LayOut();
  void PlaceButtons(const Measures& m);
  void PlaceReadouts(const Measures& m);
  void SlideIn();
  void SlideTo(Vec3 position, void (GameUI::*onDone)());
  // Nothing follows a slide.
  void onDoneShowing() {}
  void onDoneHiding() {}

  Ref<Camera> cameraObject;
  Ref<SceneObject> optionsButton, zoomInButton, zoomOutButton, hideMovableButton, showMovableButton,
      undoButton;
  Ref<SceneObject> bar_, levelText_, sphereStat_, timer_, helpPopup_;
  Vec3 centerTopPosition{0};
  Vec3 barVisiblePosition{0};
  Vec3 barHiddenPosition{0};
  bool isVisible = false;
};

}  // namespace zorva
