#pragma once
// How loud the game plays its sounds: the volumes of the players that carry them. The tools'
// recipes are levelled against the music at these volumes, so that sanding, filing and
// painting sit a little under the music rather than on top of it.
namespace sound_levels {

inline constexpr float kMusic = 0.75f;    // the background loop
inline constexpr float kEffects = 0.9f;   // the audio controller's three effect players
inline constexpr float kMachine = 0.32f;  // the sanding machine's own running sound

}  // namespace sound_levels
