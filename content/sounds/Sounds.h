#pragma once
// The game's sounds, synthesised on first use (no sample files): registered under
// "Sounds/<Name>", e.g. "Sounds/Tap", "Sounds/Coin", "Sounds/BackgroundMusic".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Assets;
class AudioClip;
}  // namespace eng

struct SoundInfo {
  std::string name;  // the path is "Sounds/" + name
  bool loop;         // made to repeat seamlessly (play it on a looping source)
};

// Every synthesised sound.
const std::vector<SoundInfo>& SoundList();
// Builds one sound by name; null for an unknown name.
std::shared_ptr<eng::AudioClip> MakeSound(std::string_view name);
// Registers a loader per sound, so each is built the first time something loads it.
void RegisterSounds(eng::Assets& assets);
