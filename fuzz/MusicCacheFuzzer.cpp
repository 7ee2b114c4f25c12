// The music cache reader: any file is read as a clip or refused with a reason, never a crash.
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "content/sounds/MusicCache.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  auto clip = music_cache::Decode(std::string_view(reinterpret_cast<const char*>(data), size), 1, why);
  FUZZ_CHECK((clip == nullptr) == !why.empty());
  if (clip) FUZZ_CHECK(clip->samples() > 0 && (clip->channels() == 1 || clip->channels() == 2));
  return 0;
}
