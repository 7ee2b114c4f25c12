// The music kept in the data folder: read back exactly as written, and any damage (a torn
// write, a flipped bit, an older recipe, a foreign file) refused with its reason and repaired by
// building the music again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/sounds/MusicCache.h"
#include "content/sounds/SoundsMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace {

std::shared_ptr<eng::AudioClip> Stereo(std::size_t frames) {
  std::vector<std::int16_t> pcm(frames * 2);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
  return eng::AudioClip::FromInt16("BackgroundMusic", std::move(pcm), 2);
}

TEST(MusicCache, AWrittenClipReadsBackSampleForSample) {
  auto clip = Stereo(1000);
  std::string why;
  auto back = music_cache::Decode(music_cache::Encode(*clip, 3), 3, why);
  ASSERT_NE(back, nullptr) << why;
  EXPECT_EQ(back->channels(), 2);
  EXPECT_EQ(back->frequency(), 44100);
  EXPECT_EQ(back->int16Samples(), clip->int16Samples());
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
  int readVersion;
  const char* why;
};

class MusicCacheDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(MusicCacheDamage, IsRefusedWithItsReason) {
  std::string bytes = music_cache::Encode(*Stereo(1000), 3);
  GetParam().apply(bytes);
  std::string why;
  EXPECT_EQ(music_cache::Decode(bytes, GetParam().readVersion, why), nullptr);
  EXPECT_EQ(why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MusicCacheDamage,
    ::testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }, 3, "shorter than its header"},
                      Damage{"TornWrite", [](std::string& b) { b.resize(b.size() - 7); }, 3, "cut short or overlong"},
                      Damage{"TrailingBytes", [](std::string& b) { b += "xx"; }, 3, "cut short or overlong"},
                      Damage{"FlippedBit", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, 3,
                             "samples that do not match their checksum"},
                      Damage{"OlderRecipe", [](std::string&) {}, 4, "made from another version of the music"},
                      Damage{"ForeignFile", [](std::string& b) { b[0] = 'X'; }, 3, "not a music cache"},
                      Damage{"ThreeChannels", [](std::string& b) { b[12] = 3; }, 3, "a header out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first run builds and keeps it; a damaged copy is noticed, built again and replaced.
TEST(MusicCache, TheFirstRunKeepsTheMusicAndADamagedCopyIsRebuilt) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime runtime(settings);
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "music_cache_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / music_cache::kFileName;

  auto built = music_cache::LoadOrBuild(folder);
  ASSERT_NE(built, nullptr);
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string good = ReadAll(file);
  auto cached = music_cache::LoadOrBuild(folder);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->int16Samples(), built->int16Samples());
  EXPECT_FALSE(runtime.memoryLog().Contains(eng::LogLevel::Warning, "music cache"));

  {
    std::ofstream torn(file, std::ios::binary | std::ios::trunc);
    torn.write(good.data(), static_cast<std::streamsize>(good.size() / 2));
  }
  auto rebuilt = music_cache::LoadOrBuild(folder);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->int16Samples(), built->int16Samples());
  EXPECT_TRUE(runtime.memoryLog().Contains(eng::LogLevel::Warning, "is cut short or overlong; building the music again"));
  EXPECT_EQ(ReadAll(file), good);  // repaired on disk
  std::filesystem::remove_all(folder);
}

}  // namespace
