/*
 * Joins the click sound of ClickingComponent and the sound setting of MasterSoundSwitch in one
 * component, so a handler such as SoundBtn can click and toggle with what it inherits.
 */
#pragma once

#include <string>

#include "legacy/endless_template/template_sounds.h"

namespace zorva::inline Kestrava {

/// The template's main menu. Its scene binds the buttons to these operations.
class MainMenuManager : public ClickingComponent, public MasterSoundSwitch {
 public:
  Ref<Button> playBtn, soundBtn, challengeBtn, removeAdsBtn, leaderboardBtn, achievementsBtn, shopBtn,
      rewardAds;
  std::string gamePlayScene, levelMenuScene;
  Ref<SceneObject> shopPanel;
  Ref<Text> lastScore, bestScore, points;

  void PlayBtn();
  void SoundBtn();
  // Loads its scene without the click that the other handlers give.
  void ChallengeBtn() { Scenes::Load(levelMenuScene); }
  void ShopBtn();
  void LeaderboardBtn();
  void AchievementsBtn();
  void RemoveAdsBtn() { Click(); }
  void RewaradAdsBtn() { Click(); }

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace zorva::inline Kestrava
