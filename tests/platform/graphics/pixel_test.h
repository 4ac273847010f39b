#pragma once

#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/graphics/rendering.h"
#include "support/scene_test.h"

namespace zorva {

/// A square screen of 200 pixels, on which the camera shows 10 pixels to a unit around the origin.
class PixelTest : public SceneTest {
 protected:
  PixelTest() {
    driver->Resize({200, 200});
    camera = AddCamera();
  }

  Camera& AddCamera() {
    return Spawn<Camera>([](Camera& added) {
      added.orthographicSize = 10;
      added.Object().SetZ(-10);
    });
  }

  SpriteRenderer& Show(Sprite sprite, Vec3 position = Vec3(0), Color color = kWhite) {
    auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>(std::move(sprite), color);
    renderer.Object().SetPosition(position);
    return renderer;
  }

  /// A drawing of 40 by 40 nominal pixels, 4 units across.
  static Sprite Drawing(std::string_view shapes) {
    return Sprite::Of(Texture::FromSvg(fmt::format(R"(<svg width="40" height="40">{}</svg>)", shapes)), 10);
  }
  static Sprite Square(std::string_view fill = "#fff") {
    return Drawing(fmt::format(R"(<rect width="40" height="40" fill="{}"/>)", fill));
  }
  static Sprite Disc() { return Drawing(R"(<circle cx="20" cy="20" r="18" fill="#fff"/>)"); }

  static Bitmap Screen() { return ReadScreen({Vec2(0), Display::Size()}); }
  /// Counted from the middle of the screen.
  static Color32 Pixel(int x, int y) { return Screen().At(100 + x, 100 + y); }

  Ref<Camera> camera;
};

inline void PrintTo(Color32 color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

MATCHER_P(Looks, color, testing::PrintToString(Color32::From(color))) {
  const Color32 wanted = Color32::From(color);
  return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 &&
         std::abs(arg.b - wanted.b) <= 2;
}

}  // namespace zorva
