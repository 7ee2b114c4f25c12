#include "content/sounds/MusicCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "content/sounds/Sounds.h"
#include "content/sounds/SoundsMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace music_cache {

namespace {

constexpr char kTag[8] = {'N', 'S', 'M', 'U', 'S', 'I', 'C', '1'};
constexpr std::uint64_t kMaxFrames = 44100ull * 600;  // ten minutes: anything longer is not ours

struct Header {
  char tag[8];
  std::uint32_t version;
  std::uint32_t channels;
  std::uint32_t frequency;
  std::uint32_t reserved;
  std::uint64_t frames;
  std::uint64_t checksum;
};
static_assert(sizeof(Header) == 40);

// FNV-1a over the sample bytes: catches a flipped bit or a torn write.
std::uint64_t Checksum(const char* bytes, std::size_t size) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= static_cast<unsigned char>(bytes[i]);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string Encode(const eng::AudioClip& clip, int recipeVersion) {
  const std::vector<std::int16_t>& pcm = clip.int16Samples();
  const char* data = reinterpret_cast<const char*>(pcm.data());
  const std::size_t size = pcm.size() * sizeof(std::int16_t);
  Header h{};
  std::memcpy(h.tag, kTag, sizeof kTag);
  h.version = static_cast<std::uint32_t>(recipeVersion);
  h.channels = static_cast<std::uint32_t>(clip.channels());
  h.frequency = static_cast<std::uint32_t>(clip.frequency());
  h.frames = static_cast<std::uint64_t>(clip.samples());
  h.checksum = Checksum(data, size);
  std::string out(sizeof h + size, '\0');
  std::memcpy(out.data(), &h, sizeof h);
  if (size) std::memcpy(out.data() + sizeof h, data, size);
  return out;
}

// What is wrong with a header for a file whose samples take `payload` bytes; empty when nothing.
std::string CheckHeader(const Header& h, std::uint64_t payload, int recipeVersion) {
  if (std::memcmp(h.tag, kTag, sizeof kTag) != 0) return "not a music cache";
  if (h.version != static_cast<std::uint32_t>(recipeVersion)) return "made from another version of the music";
  if ((h.channels != 1 && h.channels != 2) || h.frequency != eng::AudioClip::kDefaultFrequency || h.frames == 0 ||
      h.frames > kMaxFrames) {
    return "a header out of range";
  }
  if (payload != h.frames * h.channels * sizeof(std::int16_t)) return "cut short or overlong";
  return {};
}

std::shared_ptr<eng::AudioClip> ClipOf(const Header& h, std::vector<std::int16_t> pcm, std::string& why) {
  if (Checksum(reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(std::int16_t)) != h.checksum) {
    why = "samples that do not match their checksum";
    return nullptr;
  }
  return eng::AudioClip::FromInt16("BackgroundMusic", std::move(pcm), static_cast<int>(h.channels),
                                   static_cast<int>(h.frequency));
}

std::shared_ptr<eng::AudioClip> Decode(std::string_view bytes, int recipeVersion, std::string& why) {
  Header h{};
  if (bytes.size() < sizeof h) {
    why = "shorter than its header";
    return nullptr;
  }
  std::memcpy(&h, bytes.data(), sizeof h);
  why = CheckHeader(h, bytes.size() - sizeof h, recipeVersion);
  if (!why.empty()) return nullptr;
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(h.frames * h.channels));
  std::memcpy(pcm.data(), bytes.data() + sizeof h, pcm.size() * sizeof(std::int16_t));
  return ClipOf(h, std::move(pcm), why);
}

// Reads the samples straight into the clip's buffer: no copy of the file in between.
std::shared_ptr<eng::AudioClip> Read(const std::filesystem::path& file, int recipeVersion) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return nullptr;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::string why;
  std::shared_ptr<eng::AudioClip> clip;
  std::ifstream in(file, std::ios::binary);
  Header h{};
  if (ec || !in || size < sizeof h || !in.read(reinterpret_cast<char*>(&h), sizeof h)) {
    why = "unreadable or shorter than its header";
  } else {
    why = CheckHeader(h, size - sizeof h, recipeVersion);
  }
  if (why.empty()) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(h.frames * h.channels));
    if (in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * sizeof(std::int16_t)))) {
      clip = ClipOf(h, std::move(pcm), why);
    } else {
      why = "unreadable";
    }
  }
  if (!clip) eng::Debug::LogWarning("Sounds: the music cache " + file.string() + " is " + why + "; building the music again");
  return clip;
}

void Write(const std::filesystem::path& file, const eng::AudioClip& clip, int recipeVersion) {
  const std::string bytes = Encode(clip, recipeVersion);
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    eng::Debug::LogWarning("Sounds: cannot keep the music in " + file.string() + "; it is built again next time");
  }
}

std::shared_ptr<eng::AudioClip> LoadOrBuild(const std::filesystem::path& folder) {
  if (folder.empty()) return MakeSound("BackgroundMusic");
  const std::filesystem::path file = folder / kFileName;
  if (auto cached = Read(file, kBackgroundMusicVersion)) return cached;
  auto clip = MakeSound("BackgroundMusic");
  if (clip) Write(file, *clip, kBackgroundMusicVersion);
  return clip;
}

}  // namespace music_cache
