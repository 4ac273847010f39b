/*
 * Checks HUD pieces built by hand and then the whole HudScene, driven by resizes, clicks and
 * waits. The hand-built tests derive their expected places from the scales and colliders they set
 * up. The scene tests let time pass after each resize before they look, and take the screen's
 * edges from the camera, so that one check serves several screen shapes.
 */
#include "legacy/hud/game_ui.h"
#include "legacy/hud/health_bar.h"
#include "legacy/hud/score_effects.h"
#include "legacy/screen_helpers.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/physics3d.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

using HudPiecesTest = SceneTest;
using HudSceneTest = OlderScreensTest;

TEST_F(HudPiecesTest, AValueBarShrinksFromGreenToRedAndADefaultOfZeroIsZeroPercent) {
  Ref<SpriteRenderer> sprite;
  auto& bar = Spawn<HealthBar>([&](HealthBar& built) {
    sprite = built.Object().AddChild("Bar").Add<SpriteRenderer>();
    sprite->Object().SetLocalScale({4, 1, 1});
  });
  struct Case {
    int value, percent;
    float width;
    Color32 color;
  };
  // The full width is the 4 set above. -5 counts as 0 and shrinks the sprite to nothing, and 50
  // must then give 4 × 0.5 = 2, which works only if the width comes from the original scale and
  // not from the current one.
  for (const Case& shown : {Case{100, 100, 4, Color32::From(kGreen)}, Case{-5, 0, 0, Color32::From(kRed)},
                            Case{50, 50, 2, Color32::From(kYellow)}}) {
    bar.SetValue(shown.value);
    EXPECT_EQ(bar.GetPercentValue(), shown.percent);
    EXPECT_EQ(sprite->Object().LocalScale().x, shown.width);
    EXPECT_EQ(Color32::From(sprite->OwnMaterial().MainColor()), shown.color);
  }
  // A default of 0 leaves no ratio to take, so the percentage is 0 and the sprite keeps the width
  // of 2 it got from the value 50.
  bar.SetDefaultValue(0);
  bar.SetValue(33);
  EXPECT_EQ(bar.GetPercentValue(), 0);
  EXPECT_EQ(sprite->Object().LocalScale().x, 2);
}

TEST_F(HudPiecesTest, PopupsOfOneFrameStartOneAfterAnotherAndDestroyThemselves) {
  std::vector<Ref<ScorePopupItem>> popups;
  for (int i = 0; i < 3; ++i) popups.push_back(Spawn<ScorePopupItem>());
  Frames(1);
  // All three are set off in one frame, so a difference in height after 0.25 s comes from
  // staggered starts. By 0.85 s the last must be gone too.
  for (const auto& popup : popups) popup->BringItForward(10);
  Wait(0.25f);
  EXPECT_GT(popups[0]->Object().Position().y, popups[1]->Object().Position().y);
  EXPECT_GT(popups[1]->Object().Position().y, popups[2]->Object().Position().y);
  Wait(0.6f);
  EXPECT_FALSE(FindComponent<ScorePopupItem>());
}

TEST_F(HudPiecesTest, AScaledHelpPopupStillStartsAtTheLeftEdgeOfTheScreen) {
  Ref<Camera> camera;
  Ref<SceneObject> popup;
  Ref<GameUI> hud;
  Build([&] {
    camera = SceneObject::Create("GUICamera").Add<Camera>();
    auto& bar = SceneObject::Create("HUD");
    bar.AddChild("Bar");
    bar.AddChild("OptionsButton").Add<BoxCollider>(Vec3(1));
    auto& panel = bar.AddChild("Panel");
    panel.SetLocalScale(Vec3(1.25f));
    popup = panel.AddChild("HelpPopup", {0, 2, 1});
    popup->Add<BoxCollider>(Vec3(4, 2, 1));
    hud = bar.Add<GameUI>();
  });
  // The panel's 1.25 puts the popup at y = 2 × 1.25 = 2.5 whatever its own scale. The collider is
  // 4 × 1.25 × 1.5 = 7.5 wide in the first round and 2.5 in the second, so each call has to work
  // out the centre anew.
  for (const float scale : {1.5f, 0.5f}) {
    popup->SetLocalScale(Vec3(scale));
    hud->AdjustPosition();
    const float leftEdge = popup->Position().x - legacy::ColliderSize(popup).x / 2;
    EXPECT_NEAR(leftEdge, camera->ScreenToWorldPoint(Vec2(0)).x, 1e-4f) << scale;
    EXPECT_EQ(popup->Position().y, 2.5f);
    EXPECT_EQ(popup->Position().z, 1.25f);
  }
}

TEST_F(HudSceneTest, TheBarFollowsTheShapeOfTheScreen) {
  struct Case {
    Vec2i size;
    std::string movableParent;
    bool showsStat;
  };
  Open("HudScene");
  for (const Case& shape :
       {Case{{960, 540}, "Bar", true}, Case{{540, 960}, "HUD", false}, Case{{700, 700}, "Bar", false}}) {
    driver->Resize(shape.size);
    Wait(1.2f);
    EXPECT_EQ(FindObject("ShowMovableButton")->Parent()->name, shape.movableParent);
    EXPECT_EQ(FindObject("SphereStat")->Position().y > 0, shape.showsStat);
    for (const auto* button : {"OptionsButton", "UndoButton", "ShowMovableButton"}) {
      EXPECT_TRUE(Driver::Reachable(button)) << button;
    }
    // The top is a share of the screen's height: about 440 of 540 pixels, or 782 of 960.
    EXPECT_NEAR(FindComponent<GameUI>()->GetTopPos() / float(shape.size.y), 0.815f, 0.005f);
    const float row = FindObject("OptionsButton")->LocalPosition().y;
    for (const auto* zoom : {"ZoomInButton", "ZoomOutButton"}) {
      const auto button = FindComponent<GameUI>()->Object().FindChild(fmt::format("Bar/{}", zoom));
      EXPECT_FALSE(button->IsActiveSelf()) << zoom;
      EXPECT_FLOAT_EQ(button->LocalPosition().y, row - 100) << zoom;
    }
  }
}

TEST_F(HudSceneTest, OnATelevisionTheBarKeepsAFixedMarginAndRow) {
  Open("WinGameScene");
  Device::SetModel("AFTB");
  Open("HudScene");
  const auto options = FindObject("OptionsButton");
  const float rightEdge = FindComponent<Camera>()->ScreenToWorldPoint(Display::Size()).x;
  EXPECT_FLOAT_EQ(options->LocalPosition().y, 1.5f * 1.5f * 0.75f);
  EXPECT_NEAR(options->LocalPosition().x + legacy::ColliderSize(options).x / 2, rightEdge - 1.5f, 1e-4f);
}

TEST_F(HudSceneTest, TheFallingPlayerBurstsEveryStarAndTheBarLeaves) {
  Open("HudScene");
  Wait(2);
  EXPECT_TRUE(Shows("00:02"));
  Click("DropButton");
  ASSERT_TRUE(driver->WaitUntil([] { return Shows("25"); }));
  Wait(3);
  EXPECT_FALSE(Driver::Reachable("OptionsButton") || FindObject("Timer"));
  // The star is hidden first and destroyed later. It must still exist here, because the check goes
  // through it.
  EXPECT_FALSE(FindObject("Star")->GetComponent<Renderer>()->IsEnabled());
  Wait(7);
  EXPECT_FALSE(FindObject("Star"));
}

TEST_F(HudSceneTest, TheHelpPopupKeepsToTheLeftEdgeInEveryShapeUntilThePieceIsDropped) {
  Open("HudScene");
  const auto popup = FindObject("HelpPopup");
  const float height = popup->Position().y;
  for (const Vec2i size : {Vec2i(960, 540), Vec2i(540, 960)}) {
    driver->Resize(size);
    Wait(1.2f);
    const float leftEdge = FindComponent<Camera>()->ScreenToWorldPoint(Vec2(0)).x;
    EXPECT_NEAR(popup->Position().x - legacy::ColliderSize(popup).x / 2, leftEdge, 1e-4f);
    EXPECT_EQ(popup->Position().y, height);
    EXPECT_FALSE(popup->GetComponent<Collider>()->IsEnabled());
    EXPECT_TRUE(Shows("Drop the piece\nto catch stars"));
  }
  Click("DropButton");
  // The popup is switched off and not destroyed, so the reference is still good to ask.
  EXPECT_FALSE(popup->IsActive());
}

}  // namespace
}  // namespace zorva
