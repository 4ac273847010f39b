/*
 * Places a promotional picture, opens its link on a tap and moves the popup down out of view. It
 * starts hidden, and both a tap and the close icon send it back with an animation.
 */
#include "ads/promo_popup_controller.h"

#include "platform/graphics/renderers.h"
#include "platform/physics2d.h"
#include "platform/tween.h"
#include "platform/url_opener.h"
#include "screens/buttons/generic_button.h"

namespace zorva {
namespace {

constexpr float kRestingDepth = 50;
constexpr float kHideSeconds = 4.2f;
/// Where on the picture's top edge the close icon sits, from the middle to the right corner.
constexpr float kCloseIconShare = 0.8f;

}  // namespace

void PromoPopupController::OnStart() {
  Log("PromoPopupController::OnStart");
  Hide(false);
}

void PromoPopupController::Hide(bool shouldUseTween) {
  // With a bottomPosition.y of -5 the popup rests at -55. Both ways of hiding end at this same
  // height, and only y changes.
  const float y = bottomPosition.y - kRestingDepth;
  if (!shouldUseTween) return Object().SetY(y);
  tween::MoveAxesTo(Object(), {.y = y}, {.time = kHideSeconds, .ease = Ease::InOutBounce});
}

void PromoPopupController::OnReleased() {
  Log("PromoPopupController::OnReleased");
  UrlOpener::Open(promoURL);
  Hide(true);
}

void PromoPopupController::SetPromoImage(TexturePtr texture) {
  Log("PromoPopupController::SetPromoImage");
  const Sprite sprite = Sprite::Of(std::move(texture));
  const Vec2 size = sprite.LocalRect().size;
  GetComponent<SpriteRenderer>()->sprite = sprite;
  GetComponent<BoxCollider2D>()->SetSize(size);
  if (const auto icon = Object().FindChild(kCloseIconName)) {
    // For a picture 10 wide and 6 high the icon goes to x = 0.8 * 10 / 2 = 4 and y = 3, measured
    // from the middle.
    icon->SetLocalPosition({kCloseIconShare * size.x / 2, size.y / 2, icon->Position().z});
  }
}

void PromoPopupController::HandleButtonClick(GenericButton& button) {
  Log("PromoPopupController::HandleButtonClick {}", button.Name());
  if (button.Name() == kCloseIconName) Hide(true);
}

}  // namespace zorva
