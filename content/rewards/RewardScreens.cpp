#include "content/rewards/RewardScreens.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/rewards/RewardAnimations.h"
#include "content/rewards/RewardArt.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/RewardScreenNames.h"
#include "rewards/ScoringUi.h"
#include "rewards/SpinWheelUi.h"
#include "rewards/TipJarUi.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

const eng::Color kDeepPlum = eng::mathf::Rgb(84, 52, 96);
const eng::Color kStarSlot = eng::mathf::Rgb(230, 214, 240);
const eng::Color kRaysBlue = eng::mathf::Rgb(140, 200, 255, 200);
const eng::Color kRaysPurple = eng::mathf::Rgb(210, 150, 255, 170);
const eng::Color kSkipGrey = eng::mathf::Rgb(170, 150, 185);
constexpr const char* kCoinSound = "Sounds/Coin";
constexpr const char* kStarSound = "Sounds/Star";
constexpr const char* kFillSound = "Sounds/ProgressFill";
constexpr const char* kTickSound = "Sounds/WheelTick";
// The wheel's slots sit this far from its centre (canvas units).
constexpr float kSlotRadius = 270.0f;

// Art and Sound both go through the current runtime's assets, so a runtime must exist before any
// screen is built, and RegisterRewardArt must have run for the drawn pictures to be found.
std::shared_ptr<eng::Sprite> Art(const char* path) { return eng::Runtime::Current().assets().Load<eng::Sprite>(path); }
std::shared_ptr<eng::AudioClip> Sound(const char* path) {
  return eng::Runtime::Current().assets().Load<eng::AudioClip>(path);
}

// Turns a square-cornered panel into a plain picture that keeps its sprite's proportions and takes
// no clicks, so buttons beneath it still work. The sprite may be null for pictures that are filled
// in later, such as the unlock icons.
eng::Image* Picture(eng::GameObject* parent, const std::string& name, const ui::Place& place,
                    const std::shared_ptr<eng::Sprite>& sprite, eng::Color tint = kWhite) {
  eng::Image* image = ui::Panel(parent, name, place, tint, 0.0f);
  image->sprite = sprite;
  image->type = eng::Image::Type::Simple;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void Animate(eng::GameObject* object, std::shared_ptr<eng::AnimatorController> controller) {
  object->AddComponent<eng::Animator>()->SetController(std::move(controller));
}

// A coin panel: a white pill with a coin and the amount; it pops on "coin_bounce".
eng::GameObject* CoinPanel(eng::GameObject* parent, const ui::Place& place, eng::Ref<eng::Text>* amount) {
  eng::Image* pill = ui::Panel(parent, "coin_panel", place, kWhite, place.size.y * 0.5f);
  pill->raycastTarget = false;
  ui::CoinIcon(pill->gameObject(), "Coin", {kLeft, {place.size.y * 0.8f, place.size.y * 0.8f}, {place.size.y * 0.55f, 0}});
  *amount = ui::Label(pill->gameObject(), "txt_coins", "0", static_cast<int>(place.size.y * 0.55f), kPlum,
                      {kCenter, {place.size.x - place.size.y, place.size.y}, {place.size.y * 0.4f, 0}}, true);
  Animate(pill->gameObject(), reward_animations::CoinBounce());
  return pill->gameObject();
}

// The template of one flying coin, kept hidden on the screen.
eng::GameObject* CoinTemplate(eng::GameObject* screen) {
  // This object is meant for copying, so copies come from an inactive original.
  eng::GameObject* coin = ui::CoinIcon(screen, "pf_coin", {kCenter, {86, 86}, {0, 0}});
  coin->SetActive(false);
  return coin;
}

// An object with a rect and no graphic: it only marks where the coins start.
eng::GameObject* SpawnPoint(eng::GameObject* parent, const ui::Place& place) {
  eng::GameObject* spot = parent->CreateChild("coinsSpawnPos");
  ui::Rect(spot, place);
  return spot;
}

eng::Button* VideoButton(eng::GameObject* parent, const std::string& name, const std::string& key,
                         const ui::Place& place, eng::Color color) {
  eng::Button* button = ui::Button(parent, name, key, place, color, true, 58);
  button->repeatGuard = eng::Button::kDoubleClickGuard;  // one video per press, even a double click
  eng::Image* icon = ui::Circle(button->gameObject(), "VideoIcon", {kLeft, {90, 90}, {70, 0}}, kWhite);
  icon->raycastTarget = false;
  ui::Label(icon->gameObject(), "Glyph", ">", 54, color, {kCenter, {60, 70}, {4, 0}}, true);
  if (eng::Transform* label = button->transform().Find("Label")) {
    label->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({45.0f, 0.0f});
  }
  Animate(button->gameObject(), reward_animations::Shake());
  return button;
}

eng::Button* SkipButton(eng::GameObject* parent, const std::string& name, const ui::Place& place) {
  eng::Button* skip = ui::Button(parent, name, "reward_skip", place, kSkipGrey, true, 50);
  return skip;
}

void BuildCelebration(RewardScreens& s) {
  s.celebration = ui::Stretched(s.root, reward_screens::kCelebration);
  eng::Image* card = ui::Panel(s.celebration, "txt_response", {kTop, {880, 210}, {0, -330}}, kCard, 70.0f);
  card->raycastTarget = false;
  ui::Label(card->gameObject(), "Text", "", 66, kPlum, {kCenter, {820, 180}, {0, 0}}, true);
  Picture(card->gameObject(), "Heart", {kTopRight, {90, 90}, {-10, 20}}, Art(reward_art::kHeart));
  Animate(card->gameObject(), reward_animations::Pulse());
  s.reaction = card->gameObject();
  s.nextButton = ui::Button(s.celebration, reward_screens::kNext, "reward_next", {kBottom, {560, 170}, {0, 230}}, kPink, true, 74)
                     ->gameObject();
  s.reaction->SetActive(false);
  s.nextButton->SetActive(false);
  s.celebration->SetActive(false);
}

void BuildUnlockBlock(eng::GameObject* card, ScoringUi& ui) {
  eng::Image* block = ui::Panel(card, "progress", {kTop, {900, 210}, {0, -40}}, kWhite, 50.0f);
  block->raycastTarget = false;
  eng::GameObject* b = block->gameObject();
  // The nail and powder icons share one spot and start without a sprite; with both visible they
  // would cover each other.
  ui.img_nail = Picture(b, "img_nail", {kLeft, {170, 170}, {110, 0}}, nullptr);
  ui.img_powder = Picture(b, "img_powder", {kLeft, {170, 170}, {110, 0}}, nullptr);
  ui::LocalizedLabel(b, "Caption", "reward_next_unlock", 40, kLavender, {kLeft, {560, 50}, {500, 62}}, true)->alignment =
      eng::TextAnchor::MiddleLeft;
  ui.txt_itemName = ui::Label(b, "txt_itemName", "", 52, kPlum, {kLeft, {560, 64}, {500, 10}}, true);
  ui.txt_itemName->alignment = eng::TextAnchor::MiddleLeft;
  ui.progressBar = ui::FillBar(b, "ProgressBar", {kLeft, {470, 44}, {455, -58}}, kBarBack, kMint);
  // Starts empty to agree with the "0%" text beside it.
  ui.progressBar->fillAmount = 0.0f;
  ui.txt_percentage = ui::Label(b, "txt_percentage", "0%", 44, kPlum, {kRight, {140, 56}, {-80, -58}}, true);
  // The whole block, so hiding `progress` hides the icons, the name and the bar together.
  ui.progress = b;
}

// Lays out three stars, the middle one larger and 30 higher than its neighbours. Each gold star
// lies on a pale slot of the same size and place, so while it is hidden the slot shows as a star
// not yet earned.
void BuildStars(eng::GameObject* card, ScoringUi& ui) {
  const float xs[] = {-230.0f, 0.0f, 230.0f};
  const float ys[] = {-330.0f, -300.0f, -330.0f};
  const float sizes[] = {170.0f, 210.0f, 170.0f};
  for (int i = 0; i < 3; ++i) {
    eng::Image* slot = Picture(card, "StarSlot" + std::to_string(i + 1), {kTop, {sizes[i], sizes[i]}, {xs[i], ys[i]}},
                               Art(reward_art::kStar), kStarSlot);
    eng::Image* star = Picture(slot->gameObject(), "Star", {kCenter, {sizes[i], sizes[i]}, {0, 0}}, Art(reward_art::kStar), kGold);
    // The array counts from 0 while the slot objects are named from 1: stars[0] is in "StarSlot1".
    ui.stars[i] = star->gameObject();
    ui.stars[i]->SetActive(false);
  }
}

void BuildScoringLayouts(eng::GameObject* card, ScoringUi& ui) {
  ui.normalPanel = ui::Stretched(card, "normalPanel");
  eng::Button* watch = VideoButton(ui.normalPanel, reward_screens::kWatchAd, "reward_double", {kBottom, {640, 160}, {0, 190}}, kMint);
  watch->onClick.Add(&ui, &ScoringUi::WatchAd);
  ui.btn_watchAd = watch->gameObject();

  ui.vipPanel = ui::Stretched(card, "vipPanel");
  ui.vipMessage = ui::LocalizedLabel(ui.vipPanel, "vipMessage", "reward_vip_message", 58, kPlum,
                                     {kTop, {860, 180}, {0, -330}}, true)->gameObject();
  ui.layeredNailMessage = ui::LocalizedLabel(ui.vipPanel, "layeredNailMessage", "reward_layered_message", 58, kPlum,
                                             {kTop, {860, 180}, {0, -330}}, true)->gameObject();
  eng::Button* vip = VideoButton(ui.vipPanel, reward_screens::kVipWatchAd, "reward_vip_bonus", {kBottom, {640, 160}, {0, 190}}, kGold);
  vip->onClick.Add(&ui, &ScoringUi::WatchVipAd);
  ui.btn_VipWatchAd = vip->gameObject();
  ui.vipPanel->SetActive(false);

  eng::Image* badge = ui::Circle(card, "vipBonusIcon", {kTopRight, {150, 150}, {-40, 40}}, kGold);
  badge->raycastTarget = false;
  ui::LocalizedLabel(badge->gameObject(), "Text", "reward_vip_badge", 50, kWhite, {kCenter, {140, 80}, {0, 0}}, true);
  ui.vipBonusIcon = badge->gameObject();
  ui.vipBonusIcon->SetActive(false);
}

void BuildScoring(RewardScreens& s, eng::GameObject* coinTarget) {
  s.scoring = ui::Stretched(s.root, reward_screens::kScoring);
  ScoringUi& ui = *s.scoring->AddComponent<ScoringUi>();
  eng::Image* card = ui::Panel(s.scoring, "ScoreCard", {kBottom, {1000, 1060}, {0, 570}}, kCard, 64.0f);
  eng::GameObject* c = card->gameObject();
  BuildUnlockBlock(c, ui);
  BuildStars(c, ui);
  eng::GameObject* likes = c->CreateChild("Likes");
  ui::Rect(likes, {kTop, {400, 80}, {0, -470}});
  Picture(likes, "Heart", {kLeft, {70, 70}, {40, 0}}, Art(reward_art::kHeart));
  ui.instaLikes = ui::Label(likes, "instaLikes", "0", 50, kPlum, {kLeft, {280, 70}, {220, 0}}, true);
  ui.instaLikes->alignment = eng::TextAnchor::MiddleLeft;
  ui.coin_panel = CoinPanel(c, {kTop, {440, 130}, {0, -600}}, &ui.txt_coins);
  ui.coin_panel->SetActive(false);
  BuildScoringLayouts(c, ui);

  eng::Button* skip = SkipButton(c, reward_screens::kSkip, {kBottom, {380, 110}, {0, 50}});
  skip->onClick.Add<CoinRewardScreen>(&ui, &ScoringUi::Skip);
  ui.skip_btn = skip->gameObject();
  eng::Button* quickSkip = ui::Button(s.scoring, reward_screens::kQuickSkip, "X", {kTopLeft, {110, 110}, {110, -100}}, kSkipGrey, false, 56);
  quickSkip->onClick.Add<CoinRewardScreen>(&ui, &ScoringUi::Skip);
  ui.btn_skip = quickSkip->gameObject();
  ui.btn_skip->SetActive(false);

  ui.flight.pf_coin = CoinTemplate(s.scoring);
  ui.flight.coinsSpawnPos = SpawnPoint(ui.coin_panel, {kLeft, {10, 10}, {70, 0}});
  ui.flight.coinTargetPosition = coinTarget;
  ui.flight.screen = s.scoring;
  ui.aud_coins = Sound(kCoinSound);
  ui.audio_stars = Sound(kStarSound);
  auto* fill = s.scoring->AddComponent<eng::AudioSource>();
  fill->clip = Sound(kFillSound);
  fill->loop = true;
  fill->playOnAwake = false;
  ui.audio_progress = fill;
  s.scoringUi = &ui;
  s.scoring->SetActive(false);

  eng::GameObject* flash = ui::Stretched(s.root, "CameraFlash");
  flash->AddComponent<eng::Image>()->raycastTarget = false;
  flash->SetActive(false);
  s.cameraFlash = flash;
}

void BuildTipJar(RewardScreens& s, eng::GameObject* coinTarget) {
  s.tipJar = ui::Stretched(s.root, reward_screens::kTipJar);
  TipJarUi& ui = *s.tipJar->AddComponent<TipJarUi>();
  eng::Image* dim = ui::Panel(s.tipJar, "Backdrop", {kCenter, {1080, 1920}, {0, 0}}, kDim, 0.0f);
  dim->rectTransform()->Stretch();
  eng::Image* title = ui::Panel(s.tipJar, "Title", {kTop, {900, 170}, {0, -260}}, kDeepPlum, 70.0f);
  title->raycastTarget = false;
  ui.txt_dayNumber = ui::Label(title->gameObject(), "txt_dayNumber", "", 74, kWhite, {kCenter, {860, 150}, {0, 0}}, true);
  ui.raysBlue = Picture(s.tipJar, "raysBlue", {kCenter, {1000, 1000}, {0, 180}}, Art(reward_art::kRays), kRaysBlue)->gameObject();
  ui.raysPurple =
      Picture(s.tipJar, "raysPurple", {kCenter, {860, 860}, {0, 180}}, Art(reward_art::kRays), kRaysPurple)->gameObject();
  ui::LocalizedLabel(s.tipJar, "Caption", "tip_jar_title", 62, kWhite, {kCenter, {900, 90}, {0, 560}}, true);
  eng::Image* jar = Picture(s.tipJar, "Jar", {kCenter, {460, 460}, {0, 180}}, Art(reward_art::kJar));
  ui.coin_panel = CoinPanel(s.tipJar, {kCenter, {400, 130}, {0, -150}}, &ui.txt_coins);
  eng::Button* watch = VideoButton(s.tipJar, reward_screens::kWatchAd, "tip_jar_collect", {kBottom, {660, 170}, {0, 430}}, kMint);
  watch->onClick.Add(&ui, &TipJarUi::WatchAd);
  ui.btn_watchAd = watch->gameObject();
  eng::Button* skip = SkipButton(s.tipJar, reward_screens::kQuickSkip, {kBottom, {380, 110}, {0, 270}});
  skip->onClick.Add<CoinRewardScreen>(&ui, &TipJarUi::Skip);
  ui.btn_skip = skip->gameObject();
  ui.flight.pf_coin = CoinTemplate(s.tipJar);
  ui.flight.coinsSpawnPos = SpawnPoint(jar->gameObject(), {kCenter, {10, 10}, {0, 40}});
  ui.flight.coinTargetPosition = coinTarget;
  ui.flight.screen = s.tipJar;
  ui.aud_coins = Sound(kCoinSound);
  s.tipJarUi = &ui;
  s.tipJar->SetActive(false);
}

// Slot i sits at 90 - 60 i degrees (clockwise from the top, where the pointer is) and is turned
// so that it reads upright when it is under the pointer.
eng::GameObject* WheelSlot(eng::GameObject* wheel, int i, int coins) {
  eng::GameObject* slot = wheel->CreateChild("Slot" + std::to_string(i));
  const float a = (90.0f - 60.0f * i) * 3.14159265f / 180.0f;
  ui::Rect(slot, {kCenter, {220, 240}, {kSlotRadius * std::cos(a), kSlotRadius * std::sin(a)}});
  slot->transform().SetLocalEulerAngles({0.0f, 0.0f, -60.0f * i});
  // A slot worth no coins shows a ticket instead, starting with the picture of kind 0.
  if (coins > 0) {
    ui::CoinIcon(slot, "Coins", {kCenter, {120, 120}, {0, 40}});
    ui::Label(slot, "Amount", std::to_string(coins), 64, kDeepPlum, {kCenter, {220, 80}, {0, -60}}, true);
  } else {
    Picture(slot, "0", {kCenter, {200, 200}, {0, 0}}, Art((std::string(reward_art::kTicketPrefix) + "0").c_str()));
  }
  return slot;
}

void BuildWheelPanel(RewardScreens& s, SpinWheelUi& ui) {
  ui.spinWheel_panle = ui::Stretched(s.wheel, "spinWheel_panle");
  eng::Image* title = ui::Panel(ui.spinWheel_panle, "Title", {kTop, {820, 160}, {0, -260}}, kDeepPlum, 70.0f);
  title->raycastTarget = false;
  ui::LocalizedLabel(title->gameObject(), "Text", "wheel_title", 70, kWhite, {kCenter, {780, 140}, {0, 0}}, true);
  eng::Image* wheel = Picture(ui.spinWheel_panle, "spinWheel", {kCenter, {880, 880}, {0, 60}}, Art(reward_art::kWheel));
  wheel->preserveAspect = false;
  for (int i = 0; i < SpinWheelUi::kSlots; ++i) ui.prize.push_back(WheelSlot(wheel->gameObject(), i, SpinWheelUi::CoinsOf(i)));
  ui.spinWheel = wheel->gameObject();
  Picture(ui.spinWheel_panle, "Pointer", {kCenter, {120, 120}, {0, 60 + 440 + 10}}, Art(reward_art::kPointer));
  eng::Button* spin = ui::Button(ui.spinWheel_panle, reward_screens::kSpin, "wheel_spin", {kBottom, {560, 170}, {0, 240}}, kPink, true, 74);
  spin->onClick.Add(&ui, &SpinWheelUi::Spin);
  ui.firstSpin_btn = spin->gameObject();
}

void BuildWheelPopup(RewardScreens& s, SpinWheelUi& ui) {
  eng::Image* dim = ui::Panel(s.wheel, "rewardPopUp_panle", {kCenter, {1080, 1920}, {0, 0}}, kDim, 0.0f);
  dim->rectTransform()->Stretch();
  ui.rewardPopUp_panle = dim->gameObject();
  eng::Image* card = ui::Panel(ui.rewardPopUp_panle, "Card", {kCenter, {880, 1100}, {0, 40}}, kCard, 70.0f);
  eng::GameObject* c = card->gameObject();
  ui::LocalizedLabel(c, "Title", "wheel_you_won", 72, kPlum, {kTop, {800, 110}, {0, -90}}, true);
  ui.rewardCoinPopUp_panle = ui::Stretched(c, "rewardCoinPopUp_panle");
  ui::CoinIcon(ui.rewardCoinPopUp_panle, "Coin", {kTop, {260, 260}, {0, -360}});
  ui.txt_coins = ui::Label(ui.rewardCoinPopUp_panle, "txt_coins", "", 96, kPlum, {kTop, {600, 130}, {0, -560}}, true);
  ui.rewardTicketPopup_panle = ui::Stretched(c, "rewardTicketPopup_panle");
  ui.rewardImage[0] = Picture(ui.rewardTicketPopup_panle, "Ticket", {kTop, {380, 380}, {0, -400}}, nullptr);
  ui.rewardImage[1] = Picture(ui.rewardTicketPopup_panle, "TicketSmall", {kTopRight, {120, 120}, {-120, -230}}, nullptr);
  ui::LocalizedLabel(ui.rewardTicketPopup_panle, "Text", "wheel_ticket", 50, kLavender, {kTop, {760, 80}, {0, -620}}, true);

  eng::Button* again = VideoButton(c, "spinAgain_btn", "wheel_spin_again", {kBottom, {640, 150}, {0, 330}}, kMint);
  again->onClick.Add(&ui, &SpinWheelUi::OnSpinAgain);
  ui.spinAgain_btn = again->gameObject();
  eng::Button* next = ui::Button(c, reward_screens::kContinue, "wheel_continue", {kBottom, {560, 140}, {0, 170}}, kPink, true, 64);
  next->onClick.Add(&ui, &SpinWheelUi::Continue);
  ui.countinue_btn = next->gameObject();
  eng::Button* skip = SkipButton(c, reward_screens::kSkip, {kBottom, {320, 90}, {0, 50}});
  skip->onClick.Add(&ui, &SpinWheelUi::Continue);
  ui.skip_btn = skip->gameObject();
}

// Every curve runs from (0, 0) to (1, 1), so each covers the whole way and they differ only in
// pace. The third has done 97 percent after 80 percent of the time and creeps through the rest. A
// new curve must keep both ends.
std::vector<eng::AnimationCurve> SpinCurves() {
  return {eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
          eng::AnimationCurve({{0.0f, 0.0f}, {0.25f, 0.5f}, {0.6f, 0.9f}, {1.0f, 1.0f}}),
          eng::AnimationCurve({{0.0f, 0.0f}, {0.15f, 0.25f}, {0.5f, 0.8f}, {0.8f, 0.97f}, {1.0f, 1.0f}})};
}

void BuildWheel(RewardScreens& s) {
  s.wheel = ui::Stretched(s.root, reward_screens::kSpinWheel);
  SpinWheelUi& ui = *s.wheel->AddComponent<SpinWheelUi>();
  eng::Image* dim = ui::Panel(s.wheel, "Backdrop", {kCenter, {1080, 1920}, {0, 0}}, kDim, 0.0f);
  dim->rectTransform()->Stretch();
  BuildWheelPanel(s, ui);
  BuildWheelPopup(s, ui);
  ui.animationCurves = SpinCurves();
  for (int kind = 0; kind < 3; ++kind) ui.ticket[kind] = Art((std::string(reward_art::kTicketPrefix) + std::to_string(kind)).c_str());
  ui.aud_tick = Sound(kTickSound);
  s.wheelUi = &ui;
  s.wheel->SetActive(false);
}

}  // namespace

RewardScreens BuildRewardScreens(eng::GameObject* canvas, eng::GameObject* coinTarget) {
  RewardScreens s;
  s.root = ui::Stretched(canvas, reward_screens::kRoot);
  BuildCelebration(s);
  BuildScoring(s, coinTarget);
  BuildTipJar(s, coinTarget);
  BuildWheel(s);
  s.root->SetActive(false);
  return s;
}
