#pragma once
// The names the customer's animations and her Character share: the key-frame events her clips
// call (she has walked in, sat down, cheers, has walked out), the controller's two exits and the
// seated loop she is put back into when the salon front comes back.
namespace character_animation {

// Key-frame events.
inline constexpr const char* kMovedIn = "CharacterMovedIn";
inline constexpr const char* kSitting = "CharacterSitting";
inline constexpr const char* kHappyConfetti = "HappyConfetti";
inline constexpr const char* kMovedOut = "CharacterMovedOut";
// Parameters: stand up, cheer and walk out; or walk out without cheering.
inline constexpr const char* kWalkOut = "walkOut";
inline constexpr const char* kSkipWalkOut = "skipWalkOut";
// The seated loop.
inline constexpr const char* kSittingState = "sitting";

}  // namespace character_animation
