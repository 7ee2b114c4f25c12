#pragma once
// The reward screens' pictures, drawn by code: a star (white, for tinting), the turning rays,
// the tip jar full of coins, the prize wheel's six coloured slots, its pointer, the three
// decoration tickets of the wheel and a heart for the likes counter. Registered by path:
//   "UI/Rewards/Star", "UI/Rewards/Rays", "UI/Rewards/Jar", "UI/Rewards/Wheel",
//   "UI/Rewards/Pointer", "UI/Rewards/Heart", "UI/Rewards/Ticket0" .. "UI/Rewards/Ticket2"
// (ticket kinds: 0 accessories, 1 free painting, 2 marble painting).
#include <memory>

#include "engine/core/Mathf.h"

namespace eng {
class Assets;
class Sprite;
}  // namespace eng

namespace reward_art {

constexpr const char* kStar = "UI/Rewards/Star";
constexpr const char* kRays = "UI/Rewards/Rays";
constexpr const char* kJar = "UI/Rewards/Jar";
constexpr const char* kWheel = "UI/Rewards/Wheel";
constexpr const char* kPointer = "UI/Rewards/Pointer";
constexpr const char* kHeart = "UI/Rewards/Heart";
constexpr const char* kTicketPrefix = "UI/Rewards/Ticket";

// The wheel's slot colours, slot 0 first (clockwise from the top).
eng::Color WheelSlotColor(int slot);

std::shared_ptr<eng::Sprite> DrawStar();
std::shared_ptr<eng::Sprite> DrawRays();
std::shared_ptr<eng::Sprite> DrawJar();
std::shared_ptr<eng::Sprite> DrawWheel();
std::shared_ptr<eng::Sprite> DrawPointer();
std::shared_ptr<eng::Sprite> DrawHeart();
std::shared_ptr<eng::Sprite> DrawTicket(int kind);

void RegisterRewardArt(eng::Assets& assets);

}  // namespace reward_art
