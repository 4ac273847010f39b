#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace zorva {

/// An immediate-mode button, drawn as its texture or else as its text.
class GGUIButton : public Component {
 public:
  Event<> OnPressedDelegate;
  std::string content;  ///< Has no effect.
  TexturePtr texture;
  std::string buttonText = "ButtonText";
  /// In pixels from the top-left corner.
  Rect position;

 private:
  void OnDrawImmediateGui() override;
};

}  // namespace zorva
