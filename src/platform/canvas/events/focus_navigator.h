#pragma once

#include <vector>

#include "platform/canvas/controls.h"

namespace zorva {

/// Keeps the focus on a control that can be reached, and lets the keys and the pad move and press it.
class FocusNavigator {
 public:
  void Update();

  const Ref<Selectable>& Focused() const { return focused_; }
  /// Puts the focus where it then stays for as long as it can.
  void Choose(const Ref<Selectable>& control);

 private:
  /// The arrow that counts in this frame: a new one, or a held one each time it repeats.
  Vec2i ReadArrow();
  void Hide();
  void KeepReachable();
  /// The control to go back to, or else the best there is.
  Ref<Selectable> Fallback();
  void Move(Vec2i direction);
  void Submit();
  void SetFocus(const Ref<Selectable>& control);
  void ShowRing();

  Ref<Selectable> focused_;
  /// The controls that lost the focus by going out of reach, the earliest first.
  std::vector<Ref<Selectable>> trail_;
  Ref<SceneObject> litRing_;
  bool isShown_ = false;
  /// False while the focus merely fell to its control, and may leave it for a better one that slides in.
  bool isChosen_ = false;

  Vec2i heldArrow_{0};
  double nextRepeat_ = 0;
};

}  // namespace zorva
