#pragma once
// The score screen, doing its work as soon as it opens: the bar toward the next nail shape or
// powder fills in steps, two or three stars come in, the level's coins are shown doubled and
// fly into the coin counter (and are credited when they land), and a rewarded video pays the
// same again (after a VIP customer: five times her reward). Skip buttons end the phase.
#include <array>
#include <memory>

#include "engine/core/Coroutine.h"
#include "rewards/CoinRewardScreen.h"

namespace eng {
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace eng
class HapticsManager;
class PlayPhaseReports;
class RewardPhasesControl;

class ScoringUi : public eng::ComponentOf<ScoringUi, CoinRewardScreen> {
 public:
  static constexpr const char* REWARD_PLACEMENT = "level_win_mfzs";
  // Coins of a level: 5 per global level plus these.
  static constexpr int kThreeStarBase = 60;
  static constexpr int kTwoStarBase = 55;
  // The VIP video pays this many times the VIP reward.
  static constexpr int kVipVideoFactor = 5;
  static constexpr float kBarStep = 0.02f;
  static constexpr float kBarStepSeconds = 0.05f;
  static constexpr float kStarGap = 0.2f;
  // While the skip button waits, a video that was not ready is looked for again this often.
  static constexpr float kOfferRecheck = 0.25f;
  // After the coins of a watched video, the screen stays this long.
  static constexpr float kClaimedLinger = 1.3f;
  // "oppo" channels: the interstitial and the skip button come this long after the screen opens.
  static constexpr float kOppoAdDelay = 1.25f;
  static constexpr float kOppoSkipDelay = 1.5f;

  eng::Ref<PlayPhaseReports> _playPhasesControl;

  eng::Ref<eng::GameObject> progress;  // the next-unlock block
  eng::Ref<eng::Image> progressBar;
  eng::Ref<eng::Text> txt_percentage;
  eng::Ref<eng::Text> txt_itemName;
  eng::Ref<eng::Image> img_nail;
  eng::Ref<eng::Image> img_powder;
  std::array<eng::Ref<eng::GameObject>, 3> stars{};  // each inside its slot (the parent)
  eng::Ref<eng::GameObject> btn_VipWatchAd;  // animator bool "stopShake"; btn_skip shows on "oppo" channels
  eng::Ref<eng::GameObject> skip_btn;
  eng::Ref<eng::GameObject> normalPanel;
  eng::Ref<eng::GameObject> vipPanel;
  eng::Ref<eng::GameObject> vipBonusIcon;
  eng::Ref<eng::GameObject> vipMessage;
  eng::Ref<eng::GameObject> layeredNailMessage;
  eng::Ref<eng::Text> instaLikes;
  std::shared_ptr<eng::AudioClip> audio_stars;
  eng::Ref<eng::AudioSource> audio_progress;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // Button actions.
  void WatchAd();
  void WatchVipAd();
  void DisableAnimation();
  void ShowBtn();
  void ShowAd();

  int starsShown() const;

 private:
  bool IsVip() const;
  void OpenVipLayout();
  void OpenNormalLayout();
  eng::Coroutine ScoreSequence();
  eng::Coroutine FillBar();
  eng::Coroutine ShowStars();
  eng::Coroutine RewardAndOffer();
  eng::Coroutine CoinSequence() override;
  void ShowStar(int index);
  void ShowCoins(int amount);
  void ShowVideoOffer();
  void OnVideoWatched(eng::GameObject* button);
  void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);

  bool mVideoWatched = false;  // this screen's video has paid: it is not offered again
};
