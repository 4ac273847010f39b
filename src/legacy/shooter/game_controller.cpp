/*
 * Runs the waves in a coroutine beside the keys that each frame checks. OnStart clears the score
 * and hides the ending, and SpawnWaves then awaits one SpawnGroup after another. GameOver only
 * raises a flag, which the loop reads after the wave's closing wait.
 */
#include "legacy/shooter/game_controller.h"

#include "platform/input.h"
#include "platform/random.h"

namespace zorva::Starweft {

void GameController::OnStart() {
  score = 0;
  ShowEnding(false);
  Run(SpawnWaves());
  UpdateScore();
}

void GameController::OnFrame() {
  if (Input::KeyDown(Key::F1)) {
    Time::SetScale(0);
  } else if (Input::KeyDown(Key::F2)) {
    Time::SetScale(1);
  }
}

void GameController::AddScore(int newScoreValue) {
  // Stops at the limit of int instead of overflowing.
  score = SaturatingAdd(score, newScoreValue);
  UpdateScore();
}

void GameController::GameOver() {
  isGameOver = true;
  ShowEnding(true);
}

void GameController::ShowEnding(bool shown) {
  SetActive(gameOverText, shown);
  SetActive(restartButton, shown);
}

Routine GameController::SpawnWaves() {
  co_await Seconds(startWait);
  do {
    for (size_t i = 0; i < hazards.size(); ++i) {
      // Each group picks afresh, so a kind can repeat or be left out. Three entries with 5 items
      // per group make a wave of 15.
      const Routine group = SpawnGroup(Random::Pick(hazards));
      co_await group;
    }
    co_await Seconds(waitWave);
  } while (!isGameOver);
}

Routine GameController::SpawnGroup(Template hazard) {
  for (int i = 0; i < itemPerHazardCount; ++i) {
    const Vec3 position{Random::Range(-spawnValues.x, spawnValues.x), spawnValues.y, spawnValues.z};
    Instantiate(hazard, {.position = position, .rotation = kNoRotation});
    co_await Seconds(spawnWait);
  }
}

}  // namespace zorva::Starweft
