#pragma once

#include "content/skins.h"
#include "platform/scene.h"

namespace zorva::content {

/// Shows on the player piece's picture how things stand with it. It changes nothing but that picture.
class PlayerFace : public Component {
 public:
  art::Skin skin;

 private:
  void OnLateFrame() override;

  art::Mood CurrentMood();

  art::Mood shown_ = art::Mood::Calm;
  float worriedUntil_ = 0;
};

}  // namespace zorva::content
