#pragma once

#include "platform/scene.h"

namespace zorva {

class GenericButton;

/// The receiver that collider buttons report to. It tells them apart by the names of their objects.
class IButtonHandler : public Component {
 public:
  /// Deliberately inert: no button reports the press itself.
  virtual bool HandleButtonDown(GenericButton& /*button*/) { return false; }
  /// The finger has lifted; the click follows once the button's animation is over.
  virtual void HandleButtonPreClick(GenericButton& button);
  virtual void HandleButtonClick(GenericButton& button);

  // True when the receiver moved the focus itself, so that the button's own links are not followed.
  virtual bool HandleTabbingLeft(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingRight(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingUp(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingDown(GenericButton& /*button*/) { return false; }
};

}  // namespace zorva
