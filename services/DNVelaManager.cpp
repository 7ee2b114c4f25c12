#include "services/DNVelaManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "progress/Progress.h"
#include "services/AdPlacements.h"

namespace {

void SetActiveIfSet(const eng::Handle<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

DNVelaManager* DNVelaManager::instance() { return eng::OneInstance<DNVelaManager>::Get(); }

void DNVelaManager::Awake() {
  // The newest facade is the one callers reach.
  eng::OneInstance<DNVelaManager>::Claim(this, eng::InstanceRule::TakeNewest);
  // The saved progress unlocks everything in the test channels, which only the facade can tell.
  Progress::SetTestChannelQuery([] {
    DNVelaManager* vela = instance();
    return vela && vela->GetChannel();
  });
  // The facade outlives scene loads (only a root object can be kept).
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void DNVelaManager::OnDestroy() {
  eng::OneInstance<DNVelaManager>::Release(this);
}

// Matches any part of the name, so an empty `channel` matches every channel; the overload below
// wants the whole name.
bool DNVelaManager::GetChannel(std::string_view channel) {
  return sdk().GetChannel().find(channel) != std::string::npos;
}

bool DNVelaManager::GetChannel() {
  const std::string name = sdk().GetChannel();
  return name == "sucai" || name == "common";
}

void DNVelaManager::OnShowAd(std::string_view title, std::function<void()> callback) {
  if (GetChannel()) {
    if (callback) callback();
    return;
  }
  if (!sdk().IsAdReady(title)) {
    ShowTip(TextOf(kNoVideoTipKey));
    return;
  }
  eng::Handle<DNVelaManager> self(this);
  std::string placement(title);
  sdk().OpenAd(
      placement,
      [self, placement, callback = std::move(callback)](int result, const std::string& /*info*/) {
        // A complete view rewards and is counted even when the caller wanted no reward.
        if (result == 0) {
          if (callback) callback();
          sdk().TJCustomEvent("ad_video_ready", EventAttributes{{"ad_pos", placement}});
        } else if (DNVelaManager* facade = self.get()) {
          facade->ShowTip(facade->TextOf(kVideoFailedTipKey));
        }
      },
      nullptr);
}

std::string DNVelaManager::TextOf(std::string_view key) const { return textOf ? textOf(key) : std::string(key); }

void DNVelaManager::CheckAdReady(std::string_view title, eng::GameObject* btn) {
  const bool ready = sdk().IsAdReady(title);
  if (btn) btn->SetActive(ready);
}

bool DNVelaManager::CheckAdReady(std::string_view title) { return sdk().IsAdReady(title); }

void DNVelaManager::OnShowAdPlaque(std::string_view title, int level, std::function<void()> /*callback*/) {
  if (sdk().IsAdBeOpenInLevel(title, level)) sdk().OpenAd(title, nullptr, nullptr);
}

void DNVelaManager::ShowAdBanner() { sdk().OpenAd(AdPlacements::kBanner, nullptr, nullptr); }

void DNVelaManager::HideAdBanner() { sdk().CloseAd(AdPlacements::kBanner); }

void DNVelaManager::OnShowMSG(std::string_view /*title*/) {
  SetActiveIfSet(m_bottomHT.object, true);
  sdk().OpenYsAd(m_bottomHT.rect, AdPlacements::kMessage);
  HideAdBanner();
}

void DNVelaManager::OnHideMSG(std::string_view title) {
  SetActiveIfSet(m_bottomHT.object, false);
  ShowAdBanner();
  // Closes `title`, while OnShowMSG opens "load_msg", so the caller must pass that name to close
  // the same ad.
  sdk().CloseAd(title);
}

void DNVelaManager::OnShowVela() {
  if (GetChannel("xiaomi")) return;
  SetActiveIfSet(m_mainHT.object, true);
  sdk().OpenYsAdWhenReady(m_mainHT.rect, AdPlacements::kMiniVideo);
}

void DNVelaManager::OnHideVela() {
  SetActiveIfSet(m_mainHT.object, false);
  sdk().CloseAd(AdPlacements::kMiniVideo);
}

void DNVelaManager::OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value) {
  sdk().TJCustomEvent(eventId, EventAttributes{{std::string(key), std::string(value)}});
}

void DNVelaManager::OnTjCustom(std::string_view eventId) { sdk().TJCustomEvent(eventId); }

void DNVelaManager::ShowTip(std::string_view tip) {
  lastTip_ = std::string(tip);
  eng::Debug::Log("ShowTip: " + lastTip_);
  OnTipShown.Invoke(lastTip_);
  // Without a label the toast still reaches the log, lastTip() and the OnTipShown listeners.
  if (!Tip) return;
  // Two running rises would both move the label, and the older one would hide it early.
  if (tipRoutine_ != 0) StopCoroutine(tipRoutine_);
  tipRoutine_ = StartCoroutine(RiseTip());
}

eng::Coroutine DNVelaManager::RiseTip() {
  constexpr float kFromY = 300.0f;
  constexpr float kToY = 600.0f;
  constexpr float kSeconds = 1.0f;
  if (eng::GameObject* tip = Tip.get()) {
    tip->SetActive(true);
    tip->transform().localPosition = {0.0f, kFromY, 0.0f};
  }
  float elapsed = 0.0f;
  while (elapsed < kSeconds) {
    co_await eng::NextFrame{};
    elapsed += time().deltaTime;
    const float t = std::min(elapsed / kSeconds, 1.0f);
    // Halfway, t = 0.5 gives 0.75 and a height of 300 + 300 * 0.75 = 525; the cap on t ends the
    // rise at exactly 600.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // eases out, like the usual tween default
    // Fetched again after each wait, as the label may be destroyed between frames.
    eng::GameObject* tip = Tip.get();
    if (!tip) co_return;
    tip->transform().localPosition.y = kFromY + (kToY - kFromY) * eased;
  }
  SetActiveIfSet(Tip, false);
  // Clears the id so that the next ShowTip doesn't stop a finished coroutine.
  tipRoutine_ = 0;
}
