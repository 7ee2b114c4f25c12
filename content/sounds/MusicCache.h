#pragma once
// The background music as 16-bit PCM in the data folder, so that only the first run has to
// build it. The file holds a header (a tag, the recipe's version, channels, rate, frames and a
// checksum of the samples) and the samples; one that is damaged, cut short or made from an older
// recipe is refused with the reason, and the music is built (and the file written) again.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class AudioClip;
}

namespace music_cache {

inline constexpr const char* kFileName = "music.pcm";

// The file's bytes for a 16-bit clip.
std::string Encode(const eng::AudioClip& clip, int recipeVersion);
// The clip in `bytes`, or nothing with `why` saying what is wrong.
std::shared_ptr<eng::AudioClip> Decode(std::string_view bytes, int recipeVersion, std::string& why);

// The cached clip of `file`, or nothing (a missing file says nothing; a bad one logs a warning).
std::shared_ptr<eng::AudioClip> Read(const std::filesystem::path& file, int recipeVersion);
// Writes the clip through a temporary file renamed over the old one; a failure is logged.
void Write(const std::filesystem::path& file, const eng::AudioClip& clip, int recipeVersion);

// The music from the cache in `folder`, or built and cached there (no folder: built only).
std::shared_ptr<eng::AudioClip> LoadOrBuild(const std::filesystem::path& folder);

}  // namespace music_cache
