#pragma once

#include <string>

#include "screens/screen_controller.h"

namespace zorva {

class ScreenUIManager;

/// A screen that can make labels and is otherwise deliberately inert. No scene uses it.
class ZORVALevelPreviewScreenController : public ScreenController {
 public:
  /// Has the children "MainText" and "SubText", each with a `TextMesh`.
  Template labelTemplate;

  SceneObject& CreateLabel(std::string mainText, std::string subText);

  void Show() override {}
  void Hide() override { Object().SetActive(false); }
  void AdjustPositions() override { RecordScreenSize(); }
  void SaveYPosition() {}

 private:
  void OnActivated() override { AdjustPositions(); }
  void OnStart() override;
  void OnAppPaused(bool) override {}
  void OnAppFocusChanged(bool) override {}

  Ref<ScreenUIManager> screenUIManager;
};

}  // namespace zorva
