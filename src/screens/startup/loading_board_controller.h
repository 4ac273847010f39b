#pragma once

#include "screens/screen_controller.h"

namespace zorva {

/// A loading panel in the world, which starts hidden and snaps to the middle of the screen when shown.
class LoadingBoardController : public ScreenController {
 public:
  void Show() override;
  void Hide() override { Object().SetActive(false); }

 private:
  void OnStart() override { Hide(); }
};

}  // namespace zorva
