#pragma once
// The sound card through SDL2_mixer: each playing voice holds one mixer channel; clips are
// converted once to the device's format (and speed, for pitched voices) and kept while in use.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output at 44.1 kHz stereo. Null (after an error line) when it cannot.
  static std::unique_ptr<SdlAudioDevice> Open(int channels = 32);
  // The real device, or, when it cannot open, the silent headless one (after the error line).
  static std::unique_ptr<AudioDevice> OpenOrSilent(int channels = 32);

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  const char* name() const override { return "sdl"; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;
  void StopAll() override;
  int activeVoiceCount() const override;

  int frequency() const { return frequency_; }
  int channelCount() const { return static_cast<int>(channels_.size()); }
  int cachedChunkCount() const { return static_cast<int>(chunks_.size()); }
  // Memory held in converted copies of clips (a clip already in the device's format has none).
  std::size_t convertedBytes() const;

  struct Chunk;    // one clip in the device's format
  struct Channel;  // what plays on one mixer channel

 private:
  SdlAudioDevice(int frequency, int outputChannels);
  int FindChannel(VoiceId voice) const;
  int FreeChannel();
  std::shared_ptr<Chunk> ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  void Release(int channel);
  void DropUnusedChunks();

  int frequency_;
  int outputChannels_;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::unordered_map<VoiceId, int> voices_;
  std::vector<std::shared_ptr<Chunk>> chunks_;
  VoiceId next_ = 0;
};

}  // namespace eng
