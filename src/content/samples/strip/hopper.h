#pragma once

#include "legacy/sidescroller/touch_control.h"
#include "platform/canvas.h"
#include "platform/graphics/renderers.h"
#include "platform/physics2d.h"

namespace zorva::content::samples {

/// What the hopper can jump from.
inline constexpr int kGroundLayer = 9;
inline constexpr std::string_view kStarTag = "Star";
inline constexpr std::string_view kGoalName = "Flag";

/// Lets the mouse hold a button of the touch pad, which itself minds only fingers.
class PadButton : public Component {
 public:
  bool held = false;

 private:
  void OnPressed() override { held = true; }
  void OnReleased() override { held = false; }
};

/// The strip's player: it runs and jumps by the keys or the pad, gathers stars and stops at the goal.
class Hopper : public Component {
 public:
  static constexpr float kRadius = 0.62f;

  Ref<TouchControl> pad;
  Ref<SpriteRenderer> face;
  Template sparkle;
  /// Each shows how many of the stars it has.
  std::vector<Ref<Text>> starTexts;
  Ref<SceneObject> goalDialog;

 private:
  enum class State { Running, Sinking, Arrived };

  void OnStart() override;
  void OnFrame() override;
  void OnZoneEntered(Collider2D& other) override;

  float Steering() const;
  bool JumpPressed();
  bool IsOnGround() const;
  void TakeStar(SceneObject& star);
  void ShowStars();

  State state_ = State::Running;
  int stars_ = 0;
  int starsInAll_ = 0;
  float jumpWantedUntil_ = 0;
  float jumpAllowedUntil_ = 0;
  bool jumpButtonWasHeld_ = false;
};

}  // namespace zorva::content::samples
