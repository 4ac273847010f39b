#pragma once

#include "platform/animator.h"
#include "screens/screen_controller.h"

namespace zorva {

/// Help pages on a swiping plane, between a title and a bottom bar.
class HelpScreenController : public ScreenController {
 public:
  Ref<SceneObject> thanksDialog;

  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OpenFirstPage(const SceneObject& plane);
};

/// A canvas popup with a title and a text, which its animator brings in and takes out.
class HelpDialog : public Component {
 public:
  /// When left empty, the one on its own object.
  Ref<Animator> dialogAnimator;

  void SetTitleText(std::string text);
  void SetText(std::string text);
  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void OnActivated() override { Hide(); }
  void Write(std::string_view childName, std::string text);
};

}  // namespace zorva
