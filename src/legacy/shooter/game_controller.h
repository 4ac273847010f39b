#pragma once

#include <vector>

#include "platform/canvas.h"

namespace zorva::Starweft {

/// Sends waves of hazards, keeps the score and shows the end of the game. F1 pauses and F2 resumes.
class GameController : public Component {
 public:
  std::vector<Template> hazards;
  /// Hazards appear at this y and z, and up to this x to either side.
  Vec3 spawnValues{0};
  int itemPerHazardCount = 5;
  // Seconds after each hazard, before the first wave and after each wave.
  float spawnWait = 0;
  float startWait = 0;
  float waitWave = 0;
  Ref<Text> scoreText;
  Ref<Text> gameOverText;
  Ref<Button> restartButton;
  bool isGameOver = false;
  int score = 0;

  void AddScore(int newScoreValue);
  void UpdateScore() { scoreText->text = fmt::format("Score: {}", score); }
  /// The wave under way still comes to its end.
  void GameOver();
  void Restart() { Scenes::Load(Scenes::ActiveName()); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void ShowEnding(bool shown);
  Routine SpawnWaves();
  Routine SpawnGroup(Template hazard);
};

}  // namespace zorva::Starweft
