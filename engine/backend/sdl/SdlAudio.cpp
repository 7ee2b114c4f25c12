#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kFrequency = AudioClip::kDefaultFrequency;
constexpr int kBufferFrames = 1024;  // about 23 ms: low latency for taps, safe on slow machines
constexpr int kMaxChannels = 128;

// SDL_mixer is one device per process.
bool gOpen = false;

}  // namespace

struct SdlAudioDevice::Chunk {
  std::weak_ptr<const AudioClip> clip;
  const AudioClip* key = nullptr;
  float pitch = 1.0f;
  std::vector<std::int16_t> pcm;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);  // QuickLoad chunks do not own `pcm`
  }
};

struct SdlAudioDevice::Channel {
  VoiceId voice = 0;
  std::shared_ptr<Chunk> chunk;
  double clipLength = 0.0;
  float pitch = 1.0f;
  bool loop = false;
  // Frames the mixer has taken from this channel since the voice started; written on the audio
  // thread by the position effect below.
  std::atomic<std::int64_t> mixedFrames{0};
  int bytesPerFrame = 4;
};

namespace {

void CountMixedFrames(int /*chan*/, void* /*stream*/, int len, void* udata) {
  auto* channel = static_cast<SdlAudioDevice::Channel*>(udata);
  channel->mixedFrames.fetch_add(len / channel->bytesPerFrame, std::memory_order_relaxed);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int channels) {
  if (gOpen) {
    Debug::LogError("Audio: the sound device is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogError(std::string("Audio: cannot start SDL audio (") + SDL_GetError() + ")");
    return nullptr;
  }
  // Only the rate may differ from what we ask; the format and stereo layout SDL converts for us.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    Debug::LogError(std::string("Audio: cannot open the sound device (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = kFrequency, outChannels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&frequency, &format, &outChannels);
  gOpen = true;
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(frequency, outChannels));
  const int count = std::clamp(channels, 1, kMaxChannels);
  Mix_AllocateChannels(count);
  for (int i = 0; i < count; ++i) device->channels_.push_back(std::make_unique<Channel>());
  const char* driver = SDL_GetCurrentAudioDriver();
  Debug::Log("Audio: SDL_mixer on '" + std::string(driver ? driver : "?") + "' at " + std::to_string(frequency) +
             " Hz, " + std::to_string(outChannels) + " channels, " + std::to_string(count) + " voices");
  return device;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent(int channels) {
  if (auto device = Open(channels)) return device;
  Debug::LogError("Audio: no sound device; the game plays silently");
  return std::make_unique<HeadlessAudioDevice>();
}

SdlAudioDevice::SdlAudioDevice(int frequency, int outputChannels)
    : frequency_(frequency), outputChannels_(outputChannels == 1 ? 1 : 2) {}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  channels_.clear();
  chunks_.clear();  // frees the mixer chunks while the mixer still exists
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

std::shared_ptr<SdlAudioDevice::Chunk> SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip,
                                                               float pitch) {
  for (auto& c : chunks_) {
    if (c->key == clip.get() && c->pitch == pitch && c->clip.lock() == clip) return c;
  }
  auto c = std::make_shared<Chunk>();
  c->clip = clip;
  c->key = clip.get();
  c->pitch = pitch;
  c->pcm = clip->ToInt16(outputChannels_, frequency_, pitch);
  if (c->pcm.empty()) return nullptr;
  c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                               static_cast<Uint32>(c->pcm.size() * sizeof(std::int16_t)));
  if (!c->chunk) {
    Debug::LogError("Audio: cannot prepare '" + clip->name() + "' (" + Mix_GetError() + ")");
    return nullptr;
  }
  chunks_.push_back(c);
  return c;
}

int SdlAudioDevice::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i]->voice || !Mix_Playing(static_cast<int>(i))) {
      Release(static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  if (channels_.size() >= static_cast<std::size_t>(kMaxChannels)) return -1;
  // Busy scene: grow the mixer rather than cut a sound off.
  const int old = static_cast<int>(channels_.size());
  const int grown = std::min(kMaxChannels, old * 2);
  Mix_AllocateChannels(grown);
  for (int i = old; i < grown; ++i) channels_.push_back(std::make_unique<Channel>());
  return old;
}

VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->length() <= 0.0) {
    Debug::LogWarning("Audio: cannot play an empty clip" + (clip ? " '" + clip->name() + "'" : std::string()));
    return 0;
  }
  if (!(settings.pitch > 0.0f)) return 0;
  auto chunk = ChunkFor(clip, settings.pitch);
  if (!chunk) return 0;
  const int index = FreeChannel();
  if (index < 0) {
    Debug::LogWarning("Audio: all " + std::to_string(kMaxChannels) + " voices are busy; '" + clip->name() +
                      "' is not played");
    return 0;
  }
  Channel& ch = *channels_[index];
  ch.chunk = chunk;
  ch.clipLength = clip->length();
  ch.pitch = settings.pitch;
  ch.loop = settings.loop;
  ch.bytesPerFrame = outputChannels_ * static_cast<int>(sizeof(std::int16_t));
  ch.mixedFrames.store(0);
  // The channel is idle, so the effect stays registered when playback starts; the mixer drops
  // it again when the channel finishes or is halted.
  Mix_RegisterEffect(index, CountMixedFrames, nullptr, &ch);
  Mix_Volume(index, static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(index, chunk->chunk, settings.loop ? -1 : 0) < 0) {
    Debug::LogError("Audio: cannot play '" + clip->name() + "' (" + Mix_GetError() + ")");
    Mix_UnregisterAllEffects(index);
    ch.chunk.reset();
    return 0;
  }
  ch.voice = ++next_;
  voices_[ch.voice] = index;
  return ch.voice;
}

int SdlAudioDevice::FindChannel(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  return channels_[it->second]->voice == voice ? it->second : -1;
}

void SdlAudioDevice::Release(int index) {
  Channel& ch = *channels_[index];
  if (ch.voice) voices_.erase(ch.voice);
  ch.voice = 0;
  ch.chunk.reset();
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const int index = FindChannel(voice);
  if (index < 0) return;
  Mix_HaltChannel(index);
  Release(index);
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
  const int index = FindChannel(voice);
  if (index < 0) return;
  if (paused) {
    Mix_Pause(index);
  } else {
    Mix_Resume(index);
  }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  const int index = FindChannel(voice);
  if (index >= 0) Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::IsActive(VoiceId voice) const {
  const int index = FindChannel(voice);
  return index >= 0 && Mix_Playing(index) != 0;
}

double SdlAudioDevice::Position(VoiceId voice) const {
  const int index = FindChannel(voice);
  if (index < 0 || !Mix_Playing(index)) return 0.0;
  const Channel& ch = *channels_[index];
  const double played = static_cast<double>(ch.mixedFrames.load(std::memory_order_relaxed)) / frequency_ * ch.pitch;
  return ch.loop ? std::fmod(played, ch.clipLength) : std::min(played, ch.clipLength);
}

void SdlAudioDevice::Advance(double /*seconds*/) {
  // The card plays in real time; here finished channels let go of their clips.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i]->voice && !Mix_Playing(static_cast<int>(i))) Release(static_cast<int>(i));
  }
  DropUnusedChunks();
}

void SdlAudioDevice::DropUnusedChunks() {
  // A chunk is kept while a channel plays it, or, at normal speed, while its clip is alive (it
  // will likely play again). Pitched copies go once silent: games vary pitch from play to play.
  std::erase_if(chunks_, [](const std::shared_ptr<Chunk>& c) {
    return c.use_count() == 1 && (c->clip.expired() || c->pitch != 1.0f);
  });
}

void SdlAudioDevice::StopAll() {
  Mix_HaltChannel(-1);
  for (std::size_t i = 0; i < channels_.size(); ++i) Release(static_cast<int>(i));
}

int SdlAudioDevice::activeVoiceCount() const {
  int n = 0;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i]->voice && Mix_Playing(static_cast<int>(i))) ++n;
  }
  return n;
}

}  // namespace eng
