#include "rewards/ScoringUi.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "framework/PlayPhaseReports.h"
#include "progress/ItemPictures.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "rewards/RewardEvents.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardVideo.h"
#include "services/DNVelaManager.h"

namespace {
void ShowImage(eng::Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
void SetText(eng::Text* text, const std::string& value) {
  if (text) text->text = value;
}
const reward_events::Award kDoubleCoins{"coins", "coins", "doubleCoins"};
}  // namespace

// The flight is a plain member, not a component, so it gets its haptics and a default parent for
// the coins from here.
void ScoringUi::Awake() {
  if (!vibration) vibration = HapticsManager::Find();
  flight.vibration = vibration;
  if (!flight.screen) flight.screen = gameObject();
}

bool ScoringUi::IsVip() const { return Progress::Instance().IS_VIP_PROGRESS(); }

void ScoringUi::OnEnable() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (vela && vela->GetChannel("oppo")) {
    // btn_skip and skip_btn are two separate buttons. This one comes back through the delayed
    // ShowBtn on this channel, while skip_btn appears at the end of RewardAndOffer.
    Show(btn_skip, false);
    Invoke("ShowAd", kOppoAdDelay, [this] { ShowAd(); });
    Invoke("ShowBtn", kOppoSkipDelay, [this] { ShowBtn(); });
  }
  if (vela) vela->OnShowMSG(MSG_PLACEMENT);
  Show(btn_watchAd, false);
  Show(btn_skip, false);
  Show(btn_VipWatchAd, false);
  Show(coin_panel, false);
  flight.speed = CoinFlight::kSpeed;
  // The screen is reused for each customer, so claims, amounts and stars from the last one must be
  // cleared before the sequence starts.
  isRewardClaimed = false;
  mVideoWatched = false;
  winAmount = 0;
  DisableAnimation();
  if (IsVip()) {
    OpenVipLayout();
  } else {
    OpenNormalLayout();
  }
  StartCoroutine(ScoreSequence());
  Show(skip_btn, false);
  SetText(instaLikes, std::to_string(Progress::Instance().GetInstaLikes()));
}

void ScoringUi::OpenVipLayout() {
  const bool layered = Progress::Instance().IS_LayeredNails_LEVEL();
  Show(vipMessage, !layered);
  Show(layeredNailMessage, layered);
  Show(vipPanel, true);
  Show(normalPanel, false);
  // A VIP customer unlocks nothing: no bar.
  Show(progress, false);
  Show(vipBonusIcon, true);
  for (eng::GameObject* star : stars) {
    if (star && star->transform().parent()) star->transform().parent()->gameObject()->SetActive(false);
  }
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("self_InGame", "star", "0");
  reward_video::SetInteractable(btn_VipWatchAd, true);
}

void ScoringUi::OpenNormalLayout() {
  Show(vipPanel, false);
  Show(normalPanel, true);
  Show(vipBonusIcon, false);
  reward_video::SetInteractable(btn_watchAd, true);
  for (eng::GameObject* star : stars) {
    if (star && star->transform().parent()) star->transform().parent()->gameObject()->SetActive(true);
  }
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("self_InGame", "star", "3");
}

void ScoringUi::OnDisable() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnHideMSG(MSG_PLACEMENT);
  // FillBar stops its own sound at the end, but closing the screen can cut it off halfway.
  if (audio_progress) audio_progress->Stop();
  // Coins still in the air when the screen closes were never paid: they go with it.
  flight.Clear();
}

// The VIP path has its amount at once; the normal path gets it from ShowStars, so that must finish
// before RewardAndOffer doubles it.
eng::Coroutine ScoringUi::ScoreSequence() {
  if (IsVip()) {
    winAmount = ProgressUtils::GetVipLevelReward();
    ShowCoins(winAmount);
  } else {
    co_await FillBar();
    co_await ShowStars();
  }
  co_await RewardAndOffer();
}

// The bar moves from the progress before this level to the progress after it.
eng::Coroutine ScoringUi::FillBar() {
  const Progress& p = Progress::Instance();
  const UnlockInfo info = p.GetNextUnlockInfo(p.CurrentLevel() - 1);
  if (!info.nextItem.IsNailShape() && !info.nextItem.IsPowder()) {
    Show(progress, false);
    co_return;
  }
  Show(progress, true);
  eng::Assets& assets = runtime().assets();
  if (info.nextItem.IsNailShape()) {
    const std::string name = ToString(info.nextItem.NailShape());
    SetText(txt_itemName, ProgressUtils::GetLocalisedName(name));
    if (img_nail) img_nail->sprite = assets.Load<eng::Sprite>(item_pictures::NailShapeImage(info.nextItem.NailShape()));
    ShowImage(img_nail, true);
    ShowImage(img_powder, false);
  } else {
    const std::string name = ToString(info.nextItem.Powder());
    SetText(txt_itemName, ProgressUtils::GetLocalisedName(name));
    if (img_powder) img_powder->sprite = assets.Load<eng::Sprite>(item_pictures::PowderTin(info.nextItem.Powder()));
    ShowImage(img_nail, false);
    ShowImage(img_powder, true);
  }
  float filler = info.unlockProgressRatio;
  const float target = info.unlockDoneProgressRatio;
  const bool sound = p.SoundStatus();
  if (sound && audio_progress) audio_progress->Play();
  while (filler <= target) {
    filler += kBarStep;
    if (filler >= 1.0f) {
      SetText(txt_percentage, "100%");
      if (progressBar) progressBar->fillAmount = 1.0f;
      break;
    }
    SetText(txt_percentage, std::to_string(static_cast<int>(filler * 100.0f)) + "%");
    if (progressBar) progressBar->fillAmount = filler;
    co_await eng::WaitForSeconds{kBarStepSeconds};
  }
  if (sound && audio_progress) audio_progress->Stop();
}

eng::Coroutine ScoringUi::ShowStars() {
  const Progress& p = Progress::Instance();
  ShowStar(0);
  co_await eng::WaitForSeconds{kStarGap};
  ShowStar(1);
  const int g = p.GlobalLevel();
  const bool matched = _playPhasesControl && _playPhasesControl->starRatingCounter > 0;
  // The first two stars are given to everyone; the third needs a positive rating counter, except
  // up to level 3, where it is granted anyway.
  const bool third = matched || p.CurrentLevel() <= 3;
  if (third) {
    co_await eng::WaitForSeconds{kStarGap};
    ShowStar(2);
    // The amount before doubling: at global level 10 this is 50 plus the base, and RewardAndOffer
    // turns it into 100 plus twice the base.
    winAmount = 5 * g + kThreeStarBase;
  } else {
    winAmount = 5 * g + kTwoStarBase;
  }
  ShowCoins(winAmount);
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("self_InGame", "star", third ? "3" : "2");
}

void ScoringUi::ShowStar(int index) {
  Show(stars[index], true);
  if (vibration) vibration->LightImpact();
  PlaySound(audio_stars);
}

eng::Coroutine ScoringUi::RewardAndOffer() {
  winAmount *= 2;
  ShowCoins(winAmount);
  Show(coin_panel, true);
  SpawnCoins();
  co_await eng::WaitForSeconds{0.5f};
  ShowVideoOffer();
  reward_events::Send("rvImpression", kDoubleCoins);
  reward_video::SetInteractable(btn_watchAd, true);
  reward_video::SetInteractable(btn_VipWatchAd, true);
  // The post-level interstitial may still be on: the offer comes as soon as a video is ready.
  for (float waited = 0.0f; waited < kSkipDelay; waited += kOfferRecheck) {
    co_await eng::WaitForSeconds{kOfferRecheck};
    if (!mVideoWatched) ShowVideoOffer();
  }
  Show(skip_btn, true);
}

void ScoringUi::ShowVideoOffer() {
  DNVelaManager* vela = DNVelaManager::instance();
  // Checked afresh on each call, so the offer also disappears again when no video is ready.
  const bool ready = vela && vela->CheckAdReady(REWARD_PLACEMENT);
  Show(btn_watchAd, ready);
  Show(btn_VipWatchAd, ready);
}

// The coins of a flight are paid when the last pair is out; after a watched video the screen
// then closes. Closing it earlier (skip) stops the flight unpaid.
eng::Coroutine ScoringUi::CoinSequence() {
  co_await eng::WaitForSeconds{0.3f};
  co_await eng::WaitForSeconds{0.5f};
  PlaySound(aud_coins);
  // Measured after the waits and before the first pair, because Step divides by this length.
  flight.MeasureJourney();
  for (int pair = 0; pair < CoinFlight::kPairs; ++pair) {
    flight.SpawnPair();
    // Ten pairs at 0.1 seconds take one second, so payment comes about 1.8 seconds after
    // SpawnCoins.
    co_await eng::WaitForSeconds{CoinFlight::kPairInterval};
  }
  Progress& p = Progress::Instance();
  if (!isRewardClaimed) {
    p.SetCurrency(p.Currency() + winAmount);
    co_return;
  }
  isRewardClaimed = false;
  co_await eng::WaitForSeconds{kClaimedLinger};
  // Paid before the phase completes, because completing it closes this screen.
  p.SetCurrency(p.Currency() + winAmount);
  if (_rewardPhasesControl) _rewardPhasesControl->_OnPhaseComplete();
}

// Uses the same clock that SpawnCoins passed to Begin; a different one would break the elapsed
// time.
void ScoringUi::FixedUpdate() { flight.Step(time().time); }

void ScoringUi::WatchAd() {
  reward_video::Play(*this, REWARD_PLACEMENT, "ScoringUi: no publisher facade, the coins cannot be doubled", [this] {
    reward_events::Send("rvClicked", kDoubleCoins);
    reward_events::Send("rvWatched", kDoubleCoins, winAmount);
    OnVideoWatched(btn_watchAd);
    ShowCoins(2 * winAmount);
  });
}

void ScoringUi::WatchVipAd() {
  reward_video::Play(*this, REWARD_PLACEMENT, "ScoringUi: no publisher facade, the VIP bonus cannot be played", [this] {
    const int bonus = kVipVideoFactor * ProgressUtils::GetVipLevelReward();
    reward_events::Send("rvClicked", kDoubleCoins);
    reward_events::Send("rvWatched", kDoubleCoins, bonus);
    OnVideoWatched(btn_VipWatchAd);
    winAmount = bonus;
    ShowCoins(bonus);
  });
}

// What both videos do once watched: the button is spent, and a second flight pays again.
void ScoringUi::OnVideoWatched(eng::GameObject* button) {
  mVideoWatched = true;
  reward_video::SetInteractable(button, false);
  reward_video::Shake(button, false);
  isRewardClaimed = true;
  Show(btn_skip, false);
  BounceCoinPanel();
  SpawnCoins();
}

void ScoringUi::DisableAnimation() {
  for (eng::GameObject* star : stars) Show(star, false);
}

void ScoringUi::ShowBtn() { Show(btn_skip, true); }

void ScoringUi::ShowAd() {
  if (DNVelaManager* vela = DNVelaManager::instance()) {
    // The facade gets the milestone, not the level: global level 7 is passed as 3.
    vela->OnShowAdPlaque(RewardPhasesControl::LEVEL_WIN_PLACEMENT,
                         ProgressUtils::GetMilestoneFromLevel(Progress::Instance().GlobalLevel()), nullptr);
  }
}

int ScoringUi::starsShown() const {
  int n = 0;
  // Tests the whole hierarchy, so a star under a parent hidden by the VIP layout is not counted.
  for (eng::GameObject* star : stars) n += star && star->activeInHierarchy() ? 1 : 0;
  return n;
}

void ScoringUi::ShowCoins(int amount) { SetText(txt_coins, std::to_string(amount)); }

void ScoringUi::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
  if (AudioController* audio = AudioController::instance(); audio && clip) audio->PlayAudio(clip);
}

