/*
 * Names the scenes as compile-time strings, inline so that the source files including them share
 * one definition.
 */
#pragma once

#include <string_view>

namespace zorva {

inline constexpr std::string_view kTitleScene = "TitleScene";
inline constexpr std::string_view kLoadingScene = "LoadingScene";
inline constexpr std::string_view kLevelSelectScene = "LevelSelectScene";
inline constexpr std::string_view kLevelScene = "LevelScene";
inline constexpr std::string_view kStatScene = "StatScene";

}  // namespace zorva
