#pragma once

#include <string>
#include <vector>

#include "foundation/game_data.h"
#include "platform/canvas.h"

namespace zorva::inline Kestrava {

/// One level of the template's level menu.
class SampleButton : public Component {
 public:
  static inline Ref<SampleButton> instance;

  Ref<SceneObject> lockObj;
  std::vector<Ref<Image>> stars;
  Ref<Text> levelNum;
  Ref<Button> button;
  int levelIndex = 0;
  std::string levelName;

  void Show(const LevelItems& level);
  void ButtonPressed();

 private:
  void OnCreate() override;
  void OnStart() override { button->onClick.Add(*this, &SampleButton::ButtonPressed); }
};

/// The template's level menu: a button for each of its entries.
class LevelScrollList : public Component {
 public:
  static inline Ref<LevelScrollList> instance;

  Ref<Text> points;
  Ref<Text> levelSolved;  ///< Left as the scene has it.
  Ref<Button> homeBtn;
  std::string homeScene;
  Template refButton;
  Ref<SceneObject> scrollPanel;
  std::vector<LevelItems> levels;

  void HomeButton() { Scenes::Load(homeScene); }
  /// Deliberately inert.
  void LevelSolved() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace zorva::inline Kestrava
