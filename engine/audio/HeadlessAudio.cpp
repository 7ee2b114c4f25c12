#include "engine/audio/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Game time is summed from float frame lengths; a clip that ends within this of the sum has ended.
constexpr double kEndTolerance = 1e-6;
}  // namespace

VoiceId HeadlessAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->length() <= 0.0) {
    Debug::LogWarning("Audio: cannot play an empty clip" + (clip ? " '" + clip->name() + "'" : std::string()));
    return 0;
  }
  if (!(settings.pitch > 0.0f)) return 0;  // a stopped tape makes no sound and never ends
  const VoiceId id = ++next_;
  Voice voice{clip, settings, 0.0, false};
  if (keepHistory_) {
    voice.heard = history_.size();
    history_.push_back({clip->name(), clock_, -1.0, settings.loop});
  }
  voices_[id] = std::move(voice);
  return id;
}

void HeadlessAudioDevice::Ended(const Voice& voice) {
  if (voice.heard < history_.size()) history_[voice.heard].end = clock_;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Ended(it->second);
  voices_.erase(it);
}

void HeadlessAudioDevice::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.paused = paused;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.settings.volume = volume;
}

bool HeadlessAudioDevice::IsActive(VoiceId voice) const { return voices_.count(voice) != 0; }

double HeadlessAudioDevice::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

void HeadlessAudioDevice::Advance(double seconds) {
  if (seconds <= 0.0) return;
  clock_ += seconds;
  std::vector<VoiceId> ended;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;
    const double length = v.clip->length();
    v.position += seconds * v.settings.pitch;
    if (v.position < length - kEndTolerance) continue;
    if (v.settings.loop) {
      v.position = std::fmod(v.position, length);
      if (v.position > length - kEndTolerance) v.position = 0.0;
    } else {
      ended.push_back(id);
    }
  }
  for (VoiceId id : ended) {
    Ended(voices_[id]);
    voices_.erase(id);
  }
}

void HeadlessAudioDevice::StopAll() {
  for (const auto& [id, voice] : voices_) Ended(voice);
  voices_.clear();
}

}  // namespace eng
