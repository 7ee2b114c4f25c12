/*
 * Holds the placement names as constants and declares the two lookups that lead from a name to its
 * ad kind and from a kind to its text.
 */
#pragma once
// The ad placements the game requests, by name, and what kind of ad each one is.
#include <string_view>

enum class AdKind { Banner, NativeMessage, FloatingIcon, Interstitial, RewardedVideo, Unknown };

class AdPlacements {
 public:
  static constexpr const char* kBanner = "banner";
  static constexpr const char* kMessage = "load_msg";
  static constexpr const char* kMiniVideo = "mini_video";
  static constexpr const char* kLevelWin = "level_win";
  static constexpr const char* kGameWin = "game_win";
  static constexpr const char* kLevelWinReward = "level_win_mfzs";
  static constexpr const char* kGiftReward = "gift_mfzs";
  static constexpr const char* kLevelUpReward = "level_up_mfzs";
  static constexpr const char* kMissionReward = "mission_mfzs";
  static constexpr const char* kBuffReward = "buff_mfzs";

  // Compares whole names: "level_win" is an Interstitial, while "level_win_mfzs" is a
  // RewardedVideo and an unlisted name is Unknown.
  static AdKind KindOf(std::string_view placement);
  static const char* KindName(AdKind kind);
};
