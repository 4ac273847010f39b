#pragma once

#include <string_view>

// Three small games that show the template behaviours at work. No menu leads to them: `./play --scene NAME`.

namespace zorva::content {

inline constexpr std::string_view kShooterScene = "ShooterScene";
inline constexpr std::string_view kWordBoardScene = "WordBoardScene";
inline constexpr std::string_view kStripScene = "SideScrollerScene";

void ShooterScene();
void WordBoardScene();
void StripScene();

}  // namespace zorva::content
