#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "screens/screen_controller.h"

namespace zorva {

/// A picture that promotes another game and opens its link when tapped. Its object carries a sprite
/// renderer and a box collider. It only ever moves out of view: bringing it in is up to its scene.
class PromoPopupController : public ScreenController {
 public:
  /// The optional child that closes it.
  static constexpr std::string_view kCloseIconName = "PromoCloseIcon";

  /// Authored, since this screen does not measure it. The popup rests far below it.
  using ScreenController::bottomPosition;

  void SetPromoLink(std::string url) { promoURL = std::move(url); }
  /// Fits the collider and the close icon to the picture.
  void SetPromoImage(TexturePtr texture);
  using ScreenController::Hide;
  void Hide(bool shouldUseTween);
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override {}
  void OnStart() override;
  void OnReleased() override;
};

}  // namespace zorva
