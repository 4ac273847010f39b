#pragma once

#include "tower/play/base.h"

namespace zorva {

/// The camera rig. It follows the player piece down to a floor above the base, and in the endless mode has
/// the tower grow as it goes.
class FollowZorva : public Component {
 public:
  /// The endless tower gains a block for each descent of more than this.
  static constexpr float kFeedDistance = 3.1f;
  /// Blocks are higher than that, so the tower would outgrow the descent. It gains none while its foot is
  /// further than this below the rig, which is about where it starts.
  static constexpr float kDeepestFoot = 30;
  /// The rig stops this many times its distance from the player piece above the base.
  static constexpr float kFloorDistances = 4;

  static inline Ref<FollowZorva> instance;

  /// Takes up the new player piece, and keeps it at the height on the screen that it has now.
  void InitAfterBlocksAreReady();
  void ResetBeforeRestart();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Follow();
  void FeedTower();

  Ref<SceneObject> player;
  Ref<Base> baseObject;
  float distance = 0;
  Vec2 velocity{0};
  float cameraY = 0;
  float lastCameraY = 0;
  float originalCameraY = 0;
  bool isPlayerReady = false;
};

}  // namespace zorva
