/*
 * Checks which collider lies under the pointer and which events it receives. Thing places a
 * collider of a given shape, Under names what a hit test finds at a screen point, and Touchy
 * records the events of its object. The fixture's camera stands at z = -10 and looks towards
 * larger z, so a smaller z means nearer, as long as it is in front of the camera. The hit tests
 * add objects one by one, each changing the answer of the step before.
 */
#include "platform/collider_pointer.h"

#include "platform/canvas.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

// The middle of the 540 x 960 screen, where the camera sees x = 0 and y = 0.
constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kCorner{5, 5};

/// Writes down what the pointer does on its object.
class Touchy : public Component {
 public:
  std::string Take() { return std::exchange(events_, {}); }

 private:
  void OnPressed() override { events_ += "press "; }
  void OnDragged() override { events_ += "drag "; }
  void OnReleased() override { events_ += "release "; }
  void OnPointerLeft() override { events_ += "leave "; }

  std::string events_;
};

class ColliderPointerTest : public SceneTest {
 protected:
  static Camera& NewCamera(Vec3 position) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition(position);
    return object.Add<Camera>();
  }

  template <class Shape, class Size>
  SceneObject& Thing(std::string name, Vec3 position, Size size, bool isTrigger = false) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    Build([&] { object.Add<Shape>(size).isTrigger = isTrigger; });
    return object;
  }

  static std::string Under(Vec2 point) {
    // An empty reference means that nothing was hit.
    const Ref<SceneObject> object = ColliderPointer::HitTest(point);
    return object ? object->name : "nothing";
  }

  Camera& camera = NewCamera({0, 0, -10});
};

TEST_F(ColliderPointerTest, APressIsFollowedToItsReleaseEvenWhilePaused) {
  Touchy& button = Thing<BoxCollider>("Button", {0, 0, 0}, Vec3(1)).Add<Touchy>();
  Time::SetScale(0);
  for (const bool touch : {false, true}) {
    driver->UseTouch(touch);
    driver->Down(kMiddle);
    Frames(1);
    driver->Move(kCorner);
    driver->Up();
    // The object keeps the pointer until the release: drags go on after the pointer has left it,
    // and the release arrives although it happens in the corner.
    EXPECT_EQ(button.Take(), "press drag leave drag release ");

    driver->Drag(kCorner, kMiddle);
    driver->Tap(kCorner);
    // A press that began on empty ground gives the object neither press nor release, but it still
    // learns when the pointer moves away.
    EXPECT_EQ(button.Take(), "leave ");
  }

  driver->Down(kMiddle);
  // The held object vanishes before the lift, which then has nobody to go to and must do no harm.
  DestroyNow(button.Object());
  driver->Up();
}

TEST_F(ColliderPointerTest, TheFrontCameraAndTheNearestSolidColliderWin) {
  // Both zones are nearest to the camera but are triggers, which the hit test passes over. The
  // third box lies behind the camera at -11.
  Thing<BoxCollider2D>("Zone", {0, 0, -5}, Vec2(9), true);
  Thing<BoxCollider>("Zone in space", {0, 0, -5}, Vec3(1), true);
  Thing<BoxCollider2D>("Behind the camera", {0, 0, -11}, Vec2(1));
  Thing<BoxCollider2D>("Far", {0, 0, 4}, Vec2(1));
  EXPECT_EQ(Under(kMiddle), "Far");
  Thing<SphereCollider>("Ball", {0, 0, 2}, 0.5f);
  // Colliders of both physics worlds compete by depth: the ball in space beats the flat box behind
  // it.
  EXPECT_EQ(Under(kMiddle), "Ball");
  Thing<CircleCollider2D>("Near", {0, 0, 1}, 0.5f).layer = 2;
  EXPECT_EQ(Under(kMiddle), "Near");
  camera.cullingMask = ~LayerMask::Of(2);
  // A layer that the camera does not draw cannot be hit either.
  EXPECT_EQ(Under(kMiddle), "Ball");

  Camera& overlay = NewCamera({100, 0, -10});
  overlay.depth = 1;
  overlay.orthographic = false;
  // The second camera is in front, but sees nothing at this point, so the search goes on to the
  // first.
  EXPECT_EQ(Under(kMiddle), "Ball");
  Thing<BoxCollider2D>("Badge", {100, 0, 20}, Vec2(1));
  // The badge is 30 away from its camera and the ball about 12 from the other, so the order of the
  // cameras counts before distance.
  EXPECT_EQ(Under(kMiddle), "Badge");

  SceneObject& cover = SceneObject::Create("Canvas").Add<Canvas>().Object().AddChild("Cover");
  cover.Add<RectTransform>().Place(Vec2(0), Vec2(0), {540, 960});
  cover.Add<Image>().raycastTarget = true;
  Frames(1);
  // A canvas image that takes raycasts hides the colliders beneath it.
  EXPECT_EQ(Under(kMiddle), "nothing");
}

TEST_F(ColliderPointerTest, TheDriverFindsWhateverATapCanReach) {
  const SceneObject& zone = Thing<BoxCollider2D>("Zone", {0, 0, -1}, Vec2(20), true);
  Thing<BoxCollider2D>("Piece", {0, 0, 0}, Vec2(2));
  // Its middle is hidden by the piece, which reaches 1 unit to each side against 2.5 here, so a
  // tap point has to be found off centre.
  Thing<BoxCollider>("Plane behind it", {0, 0, 2}, Vec3(5, 5, 1));
  // Spans y from 4.8 to 6.8, and the top of the view cuts through it. Away begins at 6 and is
  // wholly out of view.
  Thing<BoxCollider2D>("Peeping in", {0, 5.8f, 0}, Vec2(2));
  // Smaller than the piece and right behind it, so no part of it can be tapped.
  const SceneObject& hidden = Thing<BoxCollider2D>("Hidden", {0, 0, 1}, Vec2(1));
  const SceneObject& away = Thing<BoxCollider2D>("Away", {0, 7, 0}, Vec2(2));

  for (const char* name : {"Piece", "Plane behind it", "Peeping in"}) {
    Touchy& touchy = FindObject(name)->Add<Touchy>();
    EXPECT_TRUE(driver->TapOn(name)) << name;
    EXPECT_EQ(touchy.Take(), "press release ") << name;
  }
  for (const SceneObject* object : {&zone, &hidden, &away})
    EXPECT_FALSE(Driver::TapPoint(*object)) << object->name;
}

}  // namespace
}  // namespace zorva
