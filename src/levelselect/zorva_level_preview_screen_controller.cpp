/*
 * Makes two-line text labels from a template and looks up the screen manager when it starts.
 */
#include "levelselect/zorva_level_preview_screen_controller.h"

#include "platform/graphics/renderers.h"
#include "screens/menus/screen_ui_manager.h"

namespace zorva {

void ZORVALevelPreviewScreenController::OnStart() { screenUIManager = FindComponent<ScreenUIManager>(); }

SceneObject& ZORVALevelPreviewScreenController::CreateLabel(std::string mainText, std::string subText) {
  SceneObject& label = Instantiate(labelTemplate, {.active = true});
  // Neither lookup is tested before use, so the template must have both children before a label is
  // made.
  label.FindChild("MainText")->GetComponent<TextMesh>()->text = std::move(mainText);
  label.FindChild("SubText")->GetComponent<TextMesh>()->text = std::move(subText);
  return label;
}

}  // namespace zorva
