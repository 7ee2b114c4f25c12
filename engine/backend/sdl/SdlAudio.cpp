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
// A stop, a cut or a pause ramps the voice down over this long instead of halting it mid-wave
// (which clicks); a resume ramps it up again. Short enough that a tap cut by the next one still
// sounds like a cut.
constexpr double kFadeSeconds = 0.008;

// SDL_mixer is one device per process.
bool gOpen = false;

}  // namespace

struct SdlAudioDevice::Chunk {
  std::weak_ptr<const AudioClip> clip;
  const AudioClip* key = nullptr;
  float pitch = 1.0f;
  std::vector<std::int16_t> pcm;         // a converted copy, or empty when the clip plays as it is
  std::shared_ptr<const AudioClip> own;  // the clip whose own samples the mixer reads
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);  // QuickLoad chunks do not own `pcm`
  }
};

struct SdlAudioDevice::Channel {
  // Why a channel is ramping down: to be halted (its voice is already gone) or paused.
  enum class Ending { None, Stop, Pause };

  VoiceId voice = 0;
  std::shared_ptr<Chunk> chunk;
  double clipLength = 0.0;
  float pitch = 1.0f;
  bool loop = false;
  Ending ending = Ending::None;  // game thread only
  bool paused = false;          // held by the mixer after its fade-out
  int outputChannels = 2;
  float gainStep = 1.0f;  // per sample frame, so a full ramp takes kFadeSeconds
  // The gain the game wants (1 or 0) and the gain the mixer has reached; the mixer moves one
  // toward the other sample by sample.
  std::atomic<float> target{1.0f};
  std::atomic<float> gain{1.0f};
  // Frames the mixer has taken from this channel since the voice started.
  std::atomic<std::int64_t> mixedFrames{0};

  bool fadedOut() const { return target.load() == 0.0f && gain.load() == 0.0f; }
};

namespace {

// The mixer's effect on every playing channel (audio thread): counts the frames played, for the
// voice's position, and applies the fade ramp to the channel's copy of its samples.
void MixChannel(int /*chan*/, void* stream, int len, void* udata) {
  auto* ch = static_cast<SdlAudioDevice::Channel*>(udata);
  const int frames = len / (ch->outputChannels * static_cast<int>(sizeof(std::int16_t)));
  float gain = ch->gain.load(std::memory_order_relaxed);
  const float target = ch->target.load(std::memory_order_relaxed);
  if (gain == 1.0f && target == 1.0f) {
    ch->mixedFrames.fetch_add(frames, std::memory_order_relaxed);
    return;
  }
  auto* samples = static_cast<std::int16_t*>(stream);
  std::int64_t heard = 0;  // frames after a fade-out has ended hold the voice where it was
  for (int f = 0; f < frames; ++f) {
    if (gain > 0.0f || target > 0.0f) ++heard;
    gain = gain < target ? std::min(target, gain + ch->gainStep) : std::max(target, gain - ch->gainStep);
    for (int c = 0; c < ch->outputChannels; ++c) {
      std::int16_t& s = samples[f * ch->outputChannels + c];
      s = static_cast<std::int16_t>(std::lround(s * gain));
    }
  }
  ch->gain.store(gain, std::memory_order_relaxed);
  ch->mixedFrames.fetch_add(heard, std::memory_order_relaxed);
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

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
  // A 16-bit clip in the device's layout and rate (the music) is played from its own samples;
  // the mixer only reads them (effects work on a copy of each buffer).
  const bool asItIs = clip->format() == SampleFormat::Int16 && clip->channels() == outputChannels_ &&
                      clip->frequency() == frequency_ && pitch == 1.0f;
  if (asItIs) c->own = clip;
  else c->pcm = clip->ToInt16(outputChannels_, frequency_, pitch);
  const std::vector<std::int16_t>& pcm = asItIs ? clip->int16Samples() : c->pcm;
  if (pcm.empty()) return nullptr;
  c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                               static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
  if (!c->chunk) {
    Debug::LogError("Audio: cannot prepare '" + clip->name() + "' (" + Mix_GetError() + ")");
    return nullptr;
  }
  chunks_.push_back(c);
  return c;
}

int SdlAudioDevice::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& ch = *channels_[i];
    const bool idle = !ch.voice && ch.ending == Channel::Ending::None;
    if (idle || !Mix_Playing(static_cast<int>(i))) {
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
  ch.outputChannels = outputChannels_;
  ch.gainStep = static_cast<float>(1.0 / (kFadeSeconds * frequency_));
  ch.target.store(1.0f);
  ch.gain.store(1.0f);
  ch.mixedFrames.store(0);
  // The channel is idle, so the effect stays registered when playback starts; the mixer drops
  // it again when the channel finishes or is halted.
  Mix_RegisterEffect(index, MixChannel, nullptr, &ch);
  Mix_Volume(index, MixerVolume(settings.volume));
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
  ch.ending = Channel::Ending::None;
  ch.paused = false;
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const int index = FindChannel(voice);
  if (index < 0) return;
  Channel& ch = *channels_[index];
  // The voice ends now for the game; its channel fades out and is halted on a later frame.
  voices_.erase(voice);
  ch.voice = 0;
  if (ch.paused) {
    Mix_HaltChannel(index);  // already silent
    Release(index);
    return;
  }
  ch.ending = Channel::Ending::Stop;
  ch.target.store(0.0f);
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
  const int index = FindChannel(voice);
  if (index < 0) return;
  Channel& ch = *channels_[index];
  if (paused) {
    if (ch.paused || ch.ending == Channel::Ending::Pause) return;
    ch.ending = Channel::Ending::Pause;  // held once the ramp is down
    ch.target.store(0.0f);
    return;
  }
  if (ch.paused) {
    ch.paused = false;
    Mix_Resume(index);
  }
  ch.ending = Channel::Ending::None;
  ch.target.store(1.0f);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  const int index = FindChannel(voice);
  if (index >= 0) Mix_Volume(index, MixerVolume(volume));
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
  // The card plays in real time; here finished channels let go of their clips, and channels
  // whose fade-out is over are halted or held.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& ch = *channels_[i];
    const int index = static_cast<int>(i);
    if (!Mix_Playing(index)) {
      if (ch.voice || ch.ending != Channel::Ending::None) Release(index);
    } else if (ch.ending == Channel::Ending::Stop && ch.fadedOut()) {
      Mix_HaltChannel(index);
      Release(index);
    } else if (ch.ending == Channel::Ending::Pause && ch.fadedOut()) {
      Mix_Pause(index);
      ch.paused = true;
      ch.ending = Channel::Ending::None;
    }
  }
  DropUnusedChunks();
}

void SdlAudioDevice::DropUnusedChunks() {
  // A chunk is kept while a channel plays it, or, at normal speed, while its clip is alive (it
  // will likely play again). Pitched copies go once silent: games vary pitch from play to play.
  // A chunk over a clip's own samples costs nothing to make again and must not keep the clip.
  std::erase_if(chunks_, [](const std::shared_ptr<Chunk>& c) {
    return c.use_count() == 1 && (c->clip.expired() || c->pitch != 1.0f || c->own);
  });
}

std::size_t SdlAudioDevice::convertedBytes() const {
  std::size_t bytes = 0;
  for (const auto& c : chunks_) bytes += c->pcm.size() * sizeof(std::int16_t);
  return bytes;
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
