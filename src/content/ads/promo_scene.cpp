// A stage for the promotion popup, to which no part of the game leads at present.

#include "ads/promo_popup_controller.h"
#include "content/ads/ads.h"
#include "content/theme.h"
#include "foundation/util.h"
#include "platform/graphics/renderers.h"
#include "platform/physics2d.h"
#include "platform/tween.h"
#include "screens/buttons/generic_button.h"
#include "screens/startup/loading_screen_controller.h"
#include "services/web_server.h"

namespace zorva::content {
namespace {

using namespace theme;

// In world units. Popup() takes its negative as the popup's bottom position, so the two have to
// change together.
constexpr float kHalfViewHeight = 8;
constexpr std::string_view kCardPicture = R"(<svg width="680" height="760">
  <rect width="680" height="760" rx="40" fill="#fffcf6"/>
  <rect x="40" y="80" width="600" height="400" rx="32" fill="#cfe9f7"/></svg>)";

/// Brings the popup into view, which it never does by itself.
class Usher : public Component {
 public:
  // Moves only the height and leaves the other axes alone. It serves both the first entrance and
  // the "Show again" button, so it can run many times on the same popup.
  void BringIn() { tween::MoveAxesTo(Object(), {.y = 1}, {.time = 0.8f}); }

 private:
  void OnStart() override { BringIn(); }
};

SceneObject& AddPicture(SceneObject& parent, std::string name, Vec3 position, float scale, Sprite sprite,
                        Color color = kWhite) {
  auto& picture = parent.AddChild(std::move(name), position);
  picture.SetLocalScale(Vec3(scale));
  picture.Add<SpriteRenderer>(std::move(sprite), color);
  return picture;
}

void AddWords(SceneObject& card, float y, std::string text, float size, Color color) {
  auto& words = card.AddChild("Words", {0, y, -1}).Add<TextMesh>();
  words.text = std::move(text);
  words.style.size = size;
  words.color = color;
}

SceneObject& Popup() {
  auto& card = SceneObject::Create("PromoPopup");
  // Added without a sprite: the card's picture goes through the controller's SetPromoImage below,
  // once the other parts are in place.
  card.Add<SpriteRenderer>();
  card.Add<BoxCollider2D>();
  auto& popup = card.Add<PromoPopupController>();
  popup.bottomPosition.y = -kHalfViewHeight;

  AddPicture(card, "Player", {0, 1, -1}, 1.6f, art::Player(art::Mood::Happy));
  AddWords(card, -1.8f, "More from Zorva", 0.68f, kInk);
  AddWords(card, -2.8f, "Ad. Tap to read more.", 0.34f, kSlate);
  // Takes its name from the controller's own constant, so that the two can't drift apart.
  auto& close = AddPicture(card, std::string(PromoPopupController::kCloseIconName), {0, 0, -1}, 1.1f,
                           art::Disc(), kInk);
  // A child of the disc, so the scales multiply: 1.1 * 0.56 makes the cross about 0.62 units wide
  // on an unscaled card.
  AddPicture(close, "Cross", {0, 0, -1}, 0.56f, art::Glyph(Icon::Close), kPaper);
  close.Add<BoxCollider2D>();
  // The popup's controller is itself the handler of the close button.
  close.Add<GenericButton>().mButtonHandler = popup;

  popup.SetPromoImage(Texture::FromSvg(std::string(kCardPicture)));
  popup.SetPromoLink(web_server::Address("adsPage"));
  return card;
}

}  // namespace

void PromoScene() {
  Sky(MainCamera(kHalfViewHeight), art::Sky::Dusk);
  SceneObject::Create("Util").Add<Util>();
  // Has to sit on the popup's own object, because BringIn moves the object that it belongs to.
  auto& usher = Popup().Add<Usher>();

  auto& buttons = Pin(Row(Screen(), "Buttons"), kBottom, Vec2(kSpaceXL));
  IconButton(buttons, "HomeButton", Icon::Home, usher,
             [] { LoadingScreenController::LoadThrough(kTitleScene); });
  PrimaryButton(buttons, "ShowPromoButton", "Show again", usher, &Usher::BringIn);
}

}  // namespace zorva::content
