/*
 * Classifies placement names by scanning a fixed table for an exact match, and turns an ad kind
 * into readable text.
 */
#include "services/AdPlacements.h"

#include <array>
#include <utility>

AdKind AdPlacements::KindOf(std::string_view placement) {
  // The size is written by hand: a spare slot would hold an empty name with kind Banner, and
  // KindOf("") would then return Banner.
  static constexpr std::array<std::pair<std::string_view, AdKind>, 10> kTable{{
      {kBanner, AdKind::Banner},
      {kMessage, AdKind::NativeMessage},
      {kMiniVideo, AdKind::FloatingIcon},
      {kLevelWin, AdKind::Interstitial},
      {kGameWin, AdKind::Interstitial},
      {kLevelWinReward, AdKind::RewardedVideo},
      {kGiftReward, AdKind::RewardedVideo},
      {kLevelUpReward, AdKind::RewardedVideo},
      {kMissionReward, AdKind::RewardedVideo},
      {kBuffReward, AdKind::RewardedVideo},
  }};
  for (const auto& [name, kind] : kTable) {
    if (name == placement) return kind;
  }
  return AdKind::Unknown;
}

const char* AdPlacements::KindName(AdKind kind) {
  // Without a default case, compilers can warn when a new kind has no name here.
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::NativeMessage: return "message ad";
    case AdKind::FloatingIcon: return "floating icon";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewarded video";
    case AdKind::Unknown: break;
  }
  return "unknown";
}
