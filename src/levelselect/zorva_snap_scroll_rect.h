#pragma once

#include "foundation/game_manager.h"
#include "levelselect/grid/snap_scroll_rect.h"

namespace zorva {

/// The grid of the chosen stage's levels. It opens on the page of the level played last, and marks that
/// level.
class ZORVASnapScrollRect : public SnapScrollRect {
 public:
  /// The marker, which moves onto a level's button.
  Ref<SceneObject> lastLevelParticle;
  /// A page of the scene's own that follows the levels; may be left out.
  Ref<LevelSelectPage> reviewPage;

  using SnapScrollRect::CreateContent;
  using SnapScrollRect::CreateContentStepwise;
  Routine CreateContentStepwise() override;
  void CreateContent() override;
  void Clear() override;

 private:
  int GetNumberOfLevels() const override { return gameManager->GetNumberOfLevels(categoryName); }
  int GetNumberOfAdditionalPages() const override { return reviewPage ? 1 : 0; }
  void SetupAdditionalPages() override;
  void SetupButton(ButtonLevel& button, int levelNumber, const std::string& category) override;
  void PopulatePage(int pageNumber, const std::string&) override;
  void OnDestroyed() override;

  void TakeActiveStage();
  void OpenOnLastPlayed();
  void Mark(int levelNumber);

  Ref<GameManager> gameManager;
  std::string categoryName;
};

}  // namespace zorva
