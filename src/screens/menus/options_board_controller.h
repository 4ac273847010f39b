#pragma once

#include "screens/section_controller.h"

namespace zorva {

/// The options board of the collider-button screens: two volume bars, and either reset or restart and quit.
class OptionsBoardController : public SectionController {
 public:
  bool isDuringGame = false;

  void Show() override;
  /// The board stays switched on after it has slid away.
  void Deactivate() override {}
  void UpdateValues();

  /// Ignored while the hub has a dialog open.
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override { RecordScreenSize(); }

  void ShowVolume(std::string_view barName, float volume);
};

}  // namespace zorva
