/*
 * Gathers fixed values as compile-time members of one struct, so that callers read them without
 * making an object. Changing one takes a rebuild of the code that uses it.
 */
#pragma once

#include <array>
#include <string_view>

#include "levelselect/lvl_select_tween.h"

namespace zorva {

/// The constants of the level-selector template. Its identifiers and links are placeholders.
struct CommonConst {
  // The identifiers are text although they are all digits, so they cannot be used in arithmetic by
  // mistake.
  static constexpr std::string_view IOS_APP_ID = "1000000001";
  static constexpr std::string_view MAC_APP_ID = "1000000002";
  static constexpr std::string_view BB_APP_ID = "1000000003";
  static constexpr std::string_view FACE_PAGE_ID = "1000000004";
  static constexpr std::string_view GP_PAGE_LINK = "https://example.org/community";
  static constexpr std::string_view FEED_LINK = "https://example.org/store";
  static constexpr std::string_view FEED_PICTURE = "https://example.org/banner.png";
  // The count is part of the type: a third entry needs the 2 raised as well.
  static constexpr std::array<std::string_view, 2> LEADERBOARD{"leaderboard-1", "leaderboard-2"};

  // BaseController::OnCreate copies this into the tween class, so a change here reaches the
  // screens that run it.
  static constexpr auto TWEEN_MODE = LvlSelectTween::DimensionMode::mode2D;
  // The count is deduced from the list, here five ints, so entries can be added freely.
  static constexpr std::array START_FRIEND_LEVELS{3, 5, 7, 12, 18};
  static constexpr bool HAS_INVITE_FRIEND = true;
  static constexpr int MIN_INVITE_FRIEND = 40;
  static constexpr int MAX_INVITE_FRIEND = 50;
  static constexpr bool ENCRYPTION_PREFS = true;
  static constexpr int MIN_LEVEL_TO_RATE = 3;
  static constexpr int ADS_PERIOD = 120;
  static constexpr int MAX_FRIEND_IN_MAP = 15;
  static constexpr int FACE_AVATAR_SIZE = 100;
  static constexpr int TOTAL_LEVELS = 50;
  static constexpr int NOTIFICATION_DAILY_GIFT = 0;
  static constexpr int MAX_AUTO_SIGNIN = 2;

  /// The same for every level.
  static constexpr int GetTargetScore(int /*level*/) { return 1000; }
};

}  // namespace zorva
