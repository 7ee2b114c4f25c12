#include "services/LocalPublisherSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/LocalAdPlayer.h"
#include "services/ServicesSettings.h"
#include "services/WebPageOpener.h"

using nlohmann::ordered_json;

namespace {

std::filesystem::path EventsFile() {
  const auto& dir = eng::Runtime::Current().settings().dataDir;
  return dir.empty() ? std::filesystem::path{} : dir / LocalPublisherSdk::kEventsFileName;
}

// A missing key and an empty value both give an empty string, so callers cannot tell them apart.
std::string Lookup(const std::map<std::string, std::string, std::less<>>& table, std::string_view key) {
  auto it = table.find(key);
  return it == table.end() ? std::string{} : it->second;
}

}  // namespace

LocalPublisherSdk::LocalPublisherSdk() : events_(EventsFile()) {}

// Destroying lifeToken_ here expires the weak pointers held by the callbacks of an ad still
// playing.
LocalPublisherSdk::~LocalPublisherSdk() = default;

// ---- Core -------------------------------------------------------------------------------------

std::string LocalPublisherSdk::GetChannel() { return eng::Runtime::Current().settings().channel; }

std::string LocalPublisherSdk::GetCustomSwitch(std::string_view name) {
  return Lookup(ServicesSettings::Current().switches, name);
}

std::string LocalPublisherSdk::getConfigOrloValue(std::string_view key) {
  return Lookup(ServicesSettings::Current().config, key);
}

void LocalPublisherSdk::OpenPrivacyPolicy() {
  WebPageOpener::Open(ServicesSettings::Current().privacyPolicyUrl, "privacy policy");
}

void LocalPublisherSdk::OpenUserAgreementByWeb() {
  WebPageOpener::Open(ServicesSettings::Current().userAgreementUrl, "user agreement");
}

// ---- Ads --------------------------------------------------------------------------------------

bool LocalPublisherSdk::IsAdReady(std::string_view placement) {
  // Only rewarded videos can be ready; for interstitials the question is IsAdBeOpenInLevel.
  if (AdPlacements::KindOf(placement) != AdKind::RewardedVideo) return false;
  if (playingAd()) return false;  // one full-screen ad at a time
  return ServicesSettings::Current().rewardedVideosReady;
}

void LocalPublisherSdk::OpenAd(std::string_view placement, AdResultHandler onResult, AdStartHandler onStart) {
  const std::string name(placement);
  switch (AdPlacements::KindOf(placement)) {
    case AdKind::RewardedVideo:
      // Covers a full-screen ad already playing as well as the settings switch; the handler gets
      // kResultNotAvailable in both cases.
      if (!IsAdReady(placement)) {
        eng::Debug::Log("Local ads: rewarded video \"" + name + "\" is not available");
        if (onResult) onResult(kResultNotAvailable, "not available");
        return;
      }
      // Called before playback because a video of zero length finishes inside Play, and its result
      // would otherwise come before the start.
      if (onStart) onStart();
      PlayRewarded(name, std::move(onResult));
      return;
    case AdKind::Interstitial:
      // Only a running ad stops an interstitial here. The level and interval rules are applied
      // solely in IsAdBeOpenInLevel, and onResult is not called for this kind.
      if (playingAd()) {
        eng::Debug::Log("Local ads: interstitial \"" + name + "\" skipped, another ad is playing");
        return;
      }
      if (onStart) onStart();
      PlayInterstitial(name);
      return;
    case AdKind::Banner:
    case AdKind::NativeMessage:
    case AdKind::FloatingIcon:
      if (onStart) onStart();
      // Opening without an area also clears one set earlier by OpenYsAd.
      SetOpen(name, std::nullopt);
      return;
    case AdKind::Unknown:
      break;
  }
  eng::Debug::LogWarning("Local ads: unknown placement \"" + name + "\"");
  if (onResult) onResult(kResultNotAvailable, "unknown placement");
}

bool LocalPublisherSdk::IsAdBeOpenInLevel(std::string_view placement, int level) {
  if (AdPlacements::KindOf(placement) != AdKind::Interstitial) return false;
  const auto& settings = ServicesSettings::Current();
  if (level < settings.interstitialFirstLevel) return false;
  if (playingAd()) return false;
  // With an interval of 60 and the last stamp at 100, a request at 159 is refused and one at 160
  // passes. Before the first full-screen ad there is no stamp and no wait.
  if (lastFullScreenAdAt_ && Now() - *lastFullScreenAdAt_ < settings.interstitialMinIntervalSeconds) return false;
  return true;
}

void LocalPublisherSdk::CloseAd(std::string_view placement) {
  // The name must match, so closing a banner does not end a video that happens to be playing.
  if (const AdSession* playing = playingAd(); playing && playing->placement == placement) {
    Player()->Close();
    return;
  }
  SetClosed(placement);
}

void LocalPublisherSdk::OpenYsAd(const ScreenRect& area, std::string_view placement) {
  SetOpen(std::string(placement), area);
}

void LocalPublisherSdk::OpenYsAdWhenReady(const ScreenRect& area, std::string_view placement) {
  // Local native ads are always available, so "when ready" is now.
  SetOpen(std::string(placement), area);
}

bool LocalPublisherSdk::IsOpen(std::string_view placement) const { return open_.find(placement) != open_.end(); }

std::optional<ScreenRect> LocalPublisherSdk::OpenArea(std::string_view placement) const {
  // No area can mean closed or opened without one; IsOpen tells the two apart.
  auto it = open_.find(placement);
  return it == open_.end() ? std::nullopt : it->second.area;
}

const AdSession* LocalPublisherSdk::playingAd() const {
  // Reads the handle instead of calling Player(), so that merely asking does not create a scene
  // object.
  LocalAdPlayer* player = player_.get();
  return player ? player->session() : nullptr;
}

void LocalPublisherSdk::SetOverlay(AdOverlay* overlay) {
  // Remembered here so that a player created later gets it too.
  overlay_ = overlay;
  if (LocalAdPlayer* player = player_.get()) player->SetOverlay(overlay);
}

LocalAdPlayer* LocalPublisherSdk::Player() {
  // A player already being destroyed is not reused; a new one takes its place.
  if (LocalAdPlayer* player = player_.get(); player && !player->isDestroying()) return player;
  auto& runtime = eng::Runtime::Current();
  eng::GameObject* object = runtime.scene().CreateObject("LocalAdPlayer");
  // A player destroyed with its scene would drop the running ad without calling its handler.
  runtime.scenes().DontDestroyOnLoad(object);
  auto* player = object->AddComponent<LocalAdPlayer>();
  player->SetOverlay(overlay_);
  player_ = player;
  return player;
}

void LocalPublisherSdk::PlayRewarded(const std::string& placement, AdResultHandler onResult) {
  AdSession session{placement, AdKind::RewardedVideo, ServicesSettings::Current().rewardedVideoSeconds};
  // Stamped now and again at the end, so the interval counts from the end: a 30-second video
  // started at 100 leaves the stamp at 130.
  lastFullScreenAdAt_ = Now();
  // The player can outlive this object, so the callback touches members only while the token
  // lives. The caller's handler needs no such check and is called either way.
  Player()->Play(std::move(session), [this, alive = std::weak_ptr<int>(lifeToken_),
                                       handler = std::move(onResult)](bool watchedToEnd) {
    if (!alive.expired()) lastFullScreenAdAt_ = Now();
    if (handler) handler(watchedToEnd ? 0 : kResultClosed, watchedToEnd ? "completed" : "closed");
  });
}

void LocalPublisherSdk::PlayInterstitial(const std::string& placement) {
  AdSession session{placement, AdKind::Interstitial, ServicesSettings::Current().interstitialSeconds};
  lastFullScreenAdAt_ = Now();
  ++interstitialsShown_;
  // The outcome is ignored: an interstitial closed early restarts the interval as well.
  Player()->Play(std::move(session), [this, alive = std::weak_ptr<int>(lifeToken_)](bool) {
    if (!alive.expired()) lastFullScreenAdAt_ = Now();
  });
}

void LocalPublisherSdk::SetOpen(const std::string& placement, std::optional<ScreenRect> area) {
  // The area is updated even when the placement is already open, but the log line and the event
  // below are for a real change from closed to open.
  auto [it, inserted] = open_.try_emplace(placement);
  it->second.area = area;
  if (!inserted) return;
  eng::Debug::Log("Local ads: " + std::string(AdPlacements::KindName(AdPlacements::KindOf(placement))) + " \"" +
                  placement + "\" open");
  OnPlacementChanged.Invoke(placement, true);
}

void LocalPublisherSdk::SetClosed(std::string_view placement) {
  auto it = open_.find(placement);
  if (it == open_.end()) return;
  // Copied before the erase, which destroys the key that the log and the event still need.
  const std::string name = it->first;
  open_.erase(it);
  eng::Debug::Log("Local ads: \"" + name + "\" closed");
  OnPlacementChanged.Invoke(name, false);
}

// Unscaled, so the interval between ads keeps counting while the game is paused.
double LocalPublisherSdk::Now() const { return eng::Runtime::Current().time().unscaledTime; }

// ---- Custom events ----------------------------------------------------------------------------

void LocalPublisherSdk::TJCustomEvent(std::string_view eventId) { WriteEvent(eventId, nullptr); }

void LocalPublisherSdk::TJCustomEvent(std::string_view eventId, const EventAttributes& attributes) {
  WriteEvent(eventId, &attributes);
}

void LocalPublisherSdk::WriteEvent(std::string_view eventId, const EventAttributes* attributes) {
  ordered_json line;
  // This is not the unscaled clock of Now(), so event times and ad stamps should not be compared.
  line["time"] = eng::Runtime::Current().time().time;
  line["event"] = std::string(eventId);
  std::string text = "Publisher event: " + std::string(eventId);
  // A null pointer leaves the member out, while an empty map writes an empty object; CustomEvents
  // keeps that difference in hasAttributes.
  if (attributes) {
    ordered_json attrs = ordered_json::object();
    for (const auto& [key, value] : *attributes) {
      attrs[key] = value;
      text += " " + key + "=" + value;
    }
    line["attributes"] = std::move(attrs);
  }
  eng::Debug::Log(text);
  // Invalid UTF-8 is replaced, because dump would otherwise throw and the event would be lost.
  events_.Append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

std::vector<CustomEventRecord> LocalPublisherSdk::CustomEvents() const {
  std::vector<CustomEventRecord> out;
  for (const auto& text : events_.ReadLines()) {
    auto json = ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) continue;
    CustomEventRecord r;
    try {
      r.time = json.value("time", 0.0);
      r.eventId = json.value("event", std::string{});
      if (auto it = json.find("attributes"); it != json.end() && it->is_object()) {
        r.hasAttributes = true;
        for (auto a = it->begin(); a != it->end(); ++a) {
          // An attribute that is not a string is left out, but the event itself is kept.
          if (a->is_string()) r.attributes[a.key()] = a->get<std::string>();
        }
      }
    } catch (const nlohmann::json::exception&) {
      continue;  // not one of our lines
    }
    out.push_back(std::move(r));
  }
  return out;
}

// ---- Exit dialog and more games ---------------------------------------------------------------

bool LocalPublisherSdk::IsSupportExit() { return false; }

void LocalPublisherSdk::OpenExitGame() {
  // Callers check IsSupportExit first; the game's own quit confirmation handles the back key.
  eng::Debug::LogWarning("Local publisher: there is no exit dialog of its own");
}

bool LocalPublisherSdk::HasMoreGamePage() { return !ServicesSettings::Current().moreGamesUrl.empty(); }

void LocalPublisherSdk::OpenMoreGame() { WebPageOpener::Open(ServicesSettings::Current().moreGamesUrl, "more-games page"); }
