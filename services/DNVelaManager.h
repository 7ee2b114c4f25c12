#pragma once
// The game's one way to the publisher's ads and custom events (rewarded videos, interstitials,
// banner, bottom message ad, floating mini-video icon, toasts). One component, kept across
// scene loads; the last one created is `instance()`.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "services/PublisherSdk.h"

namespace eng {
class GameObject;
}

// A scene object that marks where a native ad goes, and that area in screen pixels.
struct AdArea {
  eng::Handle<eng::GameObject> object;
  ScreenRect rect;
};

class DNVelaManager : public eng::ComponentOf<DNVelaManager> {
 public:
  // Localisation keys of the facade's own toasts.
  static constexpr const char* kNoVideoTipKey = "tip_no_video";
  static constexpr const char* kVideoFailedTipKey = "tip_video_failed";

  // The facade of the current run, or null before one is created.
  static DNVelaManager* instance();

  // Layout, set in the scene.
  AdArea m_mainHT;    // floating mini-video icon on the main screen
  AdArea m_bottomHT;  // native message ad at the bottom
  eng::Handle<eng::GameObject> Tip;  // toast label; it rises while shown
  // The player's text for a localisation key, given by the scene that holds the table; without
  // it a toast shows its key.
  std::function<std::string(std::string_view key)> textOf;

  // Raised with the text of every toast; the toast label shows it.
  eng::Event<const std::string&> OnTipShown;
  const std::string& lastTip() const { return lastTip_; }

  void Awake() override;
  void OnDestroy() override;

  // True when the channel name contains `channel`.
  bool GetChannel(std::string_view channel);
  // True on the test channels "sucai" and "common" (everything owned, videos granted at once).
  bool GetChannel();

  // Plays a rewarded video; `callback` runs once after a complete view. Not ready: a toast.
  void OnShowAd(std::string_view title, std::function<void()> callback);
  // Shows `btn` exactly when a rewarded video is ready now (checked once).
  void CheckAdReady(std::string_view title, eng::GameObject* btn);
  bool CheckAdReady(std::string_view title);
  // Requests an interstitial; `callback` is never called (callers never wait for it).
  void OnShowAdPlaque(std::string_view title, int level, std::function<void()> callback);

  void ShowAdBanner();
  void HideAdBanner();
  // Opens the bottom message ad "load_msg" (whatever `title` says) and hides the banner.
  void OnShowMSG(std::string_view title);
  // Closes the message ad `title` and shows the banner.
  void OnHideMSG(std::string_view title);
  void OnShowVela();
  void OnHideVela();

  void OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value);
  void OnTjCustom(std::string_view eventId);

  // A short toast message.
  void ShowTip(std::string_view tip);
  std::string TextOf(std::string_view key) const;

 private:
  static PublisherSdk& sdk() { return PublisherSdk::Current(); }
  eng::Coroutine RiseTip();

  std::string lastTip_;
  eng::CoroutineId tipRoutine_ = 0;
};
