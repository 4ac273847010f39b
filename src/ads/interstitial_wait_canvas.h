#pragma once

#include <string>

#include "platform/canvas.h"

namespace zorva {

/// The please-wait overlay that can cover the screen before an interstitial.
class InterstitialWaitCanvas : public Component {
 public:
  static inline Ref<InterstitialWaitCanvas> _instance;

  // Each text is optional.
  Ref<Text> messageTextField, waitMessageTextField;
  Ref<Text> messageRichTextField, waitMessageRichTextField;
  Ref<SceneObject> panel;

  void Show();
  void Hide();
  void ShowPanel() { SetActive(panel, true); }
  void HidePanel() { SetActive(panel, false); }
  void SetMessage(const std::string& text);
  void SetWaitMessage(const std::string& text);

 private:
  void OnCreate() override;
};

}  // namespace zorva
