#pragma once

#include "screens/buttons/generic_button.h"

namespace zorva {

/// A button that answers a tap with a click sound and a bounce, and reports the click when the bounce is
/// over, also while the game is paused. A drag or a long hold reports only the pre-click.
class RubberButton : public GenericButton {
 public:
  float mDelay = 0.1f;  ///< Has no effect.

  void HandleKeyDownFromNonTouch() override;

 protected:
  void OnStart() override;
  void OnReleased() override;

  // The steps of the bounce, in order.
  virtual void ZoomIn();
  virtual void ZoomOut();
  virtual void onCompleteZoomOut();
  virtual void DoneZoomOut();

  Vec3 mOriginalScale{1};

 private:
  void Zoom(float factor, float seconds, void (RubberButton::*then)());
};

}  // namespace zorva
