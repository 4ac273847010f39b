#pragma once

#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"

// Placeholders for sharing on social networks. All are deliberately inert: none shares anything.

namespace zorva {

/// Reports no click to its receiver.
class ShareButton : public GenericButton {
 protected:
  void InvokeClickHandler() override { isMouseDown = false; }
};

/// Only sounds its click.
class TwitterShareButton : public ShareButton {
  void InvokeClickHandler() override {
    ShareButton::InvokeClickHandler();
    menu_sounds::Click();
  }
};

/// Hides whenever it is switched on.
class FBShareButton : public ShareButton {
  void OnActivated() override { Object().SetActive(false); }
};

class ShareController : public Component {};

}  // namespace zorva
