#pragma once

#include <string>

#include "ads/consent_choice.h"
#include "platform/canvas.h"
#include "services/consent/consent_wording.h"
#include "services/consent/gdpr_dialog.h"
#include "services/web_server.h"

namespace zorva {

inline constexpr Message<> kOnGDPRLearnMoreClicked{"OnGDPRLearnMoreClicked"};

/// Asks whether ads may be personalised, in the server's words when it has any. It stores and announces the
/// answer, and removes itself a second later.
class GDPRDialogController : public Component {
 public:
  /// What `CreateInstance` makes a dialog from.
  static inline auto& resource = PerRun<Template>();

  static inline Ref<GDPRDialogController> instance;
  /// The choice being made or last read.
  static inline auto& gdprChoice = PerRun(std::string(kNoConsentChoice));
  static inline auto& playerHasMadeChoice = PerRun(false);
  static inline auto& isVisible = PerRun(false);
  /// The texts last fetched.
  static inline auto& wording = PerRun<ConsentWording>();

  /// The question, and the page that follows a No. These three are found by name when left empty.
  Ref<GDPRDialog> gdprDialog1, gdprDialog2;
  Ref<Animator> blackAreaAnimator;
  /// Ask even when a choice is stored.
  bool alwaysShow = false;
  std::string url = web_server::Address("consent");

  // How the canvas scaler follows the screen's ratio of width to height.
  Ref<CanvasScaler> canvasScaler;
  int referenceWidth = 600;
  int referenceHeight = 800;
  float veryWideAspectRatio = 2.823529f;
  float wideAspectRatio = 1.153846f;
  float tallAspectRatio = 0.7532895f;
  float veryTallAspectRatio = 0.3436911f;
  float veryVeryTallAspectRatio = 0.3436911f;
  float veryWideMatchScale = 0.972f;
  float wideMatchScale = 0.839f;
  float squareishMatchScale = 0.763f;
  float tallMatchScale = 0.234f;
  float veryTallMatchScale = 0.114f;
  float veryVeryTallMatchScale = 0.114f;
  float currentAspectRatio = 0;
  std::string currentAspectRatioStr;

  /// Does nothing while a dialog exists.
  static void CreateInstance(bool alwaysShow);
  static bool CheckIfPlayerHasMadeChoice();
  static void StaticBroadcastChoice(bool yesForPersonalization);
  static void StaticInitiateSelfDestruct();
  /// A page waits for an answer, so the back key belongs to the dialog.
  static bool IsAsking();

  void OnGDPRYes();
  void OnGDPRNo();
  void OnGDPR2Agree();
  void OnGDPR2Back();
  void OnLearnMoreButtonClicked() { Broadcast(kOnGDPRLearnMoreClicked); }

  static void BroadcastChoice();
  void ShowDialog();
  void CheckIfShouldAutoShowDialog();
  void InitiateSelfDestruct();
  void SelfDestruct();
  void AdjustPositions();

 private:
  static constexpr int kAdjustments = 3;

  struct Shape {
    std::string_view name;
    float matchScale;
  };

  void OnCreate() override;
  void OnStart() override { Run(GetText()); }
  void OnFrame() override;
  void OnDestroyed() override;

  Routine GetText();
  /// False when the document can't be used; the pages then keep their own words.
  bool TakeWording(std::string_view xml);
  void HandleBackKey();
  Shape ShapeFor(float aspectRatio) const;

  float lastScreenWidth = 0;
  float lastScreenHeight = 0;
  int adjustCountdown = kAdjustments;
};

}  // namespace zorva
