#pragma once

#include <string>
#include <vector>

#include "foundation/game_data.h"
#include "legacy/endless_template/template_sounds.h"

namespace zorva::inline Kestrava {

/// One skin of the template's shop. A press selects it, and buys it first if need be.
class SampleZorvaButton : public ClickingComponent {
 public:
  static inline Ref<SampleZorvaButton> instance;

  Ref<SceneObject> lockImg, costHolder, tickImg;
  int starCost = 0;
  Ref<Image> zorvaSkin;
  Ref<Text> cost;
  Ref<Button> button;
  int skinIndex = 0;

  void Show(const Items& skin);
  void ButtonPressed();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Logs a skin that the game state lacks, and takes its button out of use.
  bool CheckSkin();
  void ShowLock(bool locked);
};

/// The template's skin shop, with two links that pay points once each.
class CreateScrollList : public ClickingComponent {
 public:
  static constexpr int kLinkReward = 10;

  static inline Ref<CreateScrollList> instance;

  std::string fbPageLink, twitterPageLink;
  Ref<Button> facebookLikeBtn, twitterFollowBtn;
  Ref<SceneObject> shopPanel;
  std::vector<Items> skins;
  Ref<Text> totalPointsShopPanel;
  Template refButton;
  Ref<SceneObject> scrollPanel;

  void HomeButton();
  void FacebookLikeBtn();
  void TwitterFollowBtn();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void FollowLink(const std::string& link, bool& wasFollowed);
};

}  // namespace zorva::inline Kestrava
