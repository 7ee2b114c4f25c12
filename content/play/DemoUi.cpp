/*
 * Builds a canvas with a title, two lines of day text and a card on which a button counts taps.
 * Small helpers create the labels and images with their rectangles, and BuildDemoUi then hands the
 * button, the counter label and the two fill images to a DemoTapCounter on the canvas object. From
 * there a click runs OnTap, which raises the count, and Show writes that count to the label, the
 * bar and the ring. The count lives only in the component.
 */
#include "content/play/DemoUi.h"

#include <cmath>

#include "content/ui/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"

namespace {

using eng::Color;
using eng::mathf::Rgb;

const Color kPlum = Rgb(107, 74, 110);
const Color kLavender = Rgb(138, 111, 158);
const Color kCard = Rgb(255, 250, 252, 225);
const Color kBarBack = Rgb(236, 225, 246);
const Color kMint = Rgb(130, 214, 190);
const Color kPink = Rgb(245, 150, 186);
const Color kPeach = Rgb(255, 196, 170);
constexpr float kStep = 0.125f;  // eight taps fill the bar

// Counts taps of the demo button and shows them in the label, the bar and the ring.
class DemoTapCounter : public eng::ComponentOf<DemoTapCounter> {
 public:
  // These four pointers are set by BuildDemoUi and not owned. Each is checked before use, so a
  // missing one only drops its part of the display.
  eng::Button* button = nullptr;
  eng::Text* counter = nullptr;
  eng::Image* bar = nullptr;
  eng::Image* ring = nullptr;
  int taps = 0;

  // Subscribing here and unsubscribing in OnDisable keeps one subscription however often the
  // object is switched off and on, so a tap is never counted twice. The count survives the switch,
  // and Show puts it back on screen.
  void OnEnable() override {
    if (button) button->onClick.Add(this, &DemoTapCounter::OnTap);
    Show();
  }
  void OnDisable() override {
    if (button) button->onClick.Remove(this, &DemoTapCounter::OnTap);
  }
  // Any new pointer to another object needs its own line here, or it would keep its old target
  // after a remap; taps is a plain number and needs none.
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(button);
    remap(counter);
    remap(bar);
    remap(ring);
  }

 private:
  void OnTap() {
    ++taps;
    Show();
  }
  void Show() {
    // The bar fills in eight taps, then starts over.
    const int steps = static_cast<int>(std::lround(1.0f / kStep));
    // Shifting by one before the remainder lets the eighth tap show a full bar instead of an empty
    // one: tap 8 gives 8 and a fill of 1, tap 9 gives 1 and a fill of 0.125.
    const int inRound = taps == 0 ? 0 : (taps - 1) % steps + 1;
    const float fill = inRound * kStep;
    if (counter) counter->text = eng::FormatText("Taps: {0}", taps);
    if (bar) bar->fillAmount = fill;
    if (ring) ring->fillAmount = fill;
  }
};

eng::RectTransform* AddRect(eng::GameObject* o, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  auto* rt = o->AddComponent<eng::RectTransform>();
  // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta is
  // its full size and the position is an offset from that point.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

eng::Text* AddLabel(eng::GameObject* parent, const char* name, const std::string& text, int size, Color color,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 box) {
  eng::GameObject* o = parent->CreateChild(name);
  AddRect(o, anchor, box, position);
  auto* t = o->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = eng::TextAnchor::MiddleCenter;
  // Labels take no part in hit testing, so the text lying on the button does not catch the taps
  // meant for it.
  t->raycastTarget = false;
  return t;
}

eng::Image* AddImage(eng::GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                     Color color) {
  eng::GameObject* o = parent->CreateChild(name);
  AddRect(o, anchor, size, position);
  auto* img = o->AddComponent<eng::Image>();
  img->color = color;
  return img;
}

}  // namespace

eng::GameObject* BuildDemoUi(eng::Scene& scene) {
  // Built as one piece: the counter subscribes to the button once everything is wired.
  scene.BeginBuild();
  eng::GameObject* root = scene.CreateObject("DemoCanvas");
  root->AddComponent<eng::RectTransform>();
  root->AddComponent<eng::Canvas>();
  root->AddComponent<eng::CanvasScaler>();  // 1080x1920, halfway between width and height

  const glm::vec2 top{0.5f, 1.0f};
  AddLabel(root, "Title", "Nail Salon", 120, kPlum, top, {0, -250}, {1000, 170})->fontStyle = eng::FontStyle::Bold;
  AddLabel(root, "DayChinese", "经营第3日", 84, kLavender, top, {0, -410}, {1000, 120});
  AddLabel(root, "DayOthers", "Day 3   День 3   3日目", 56, kLavender, top, {0, -530}, {1000, 90});

  // One circle sprite serves both the ring and its background.
  auto rounded = MakeRoundedRectSprite(64);
  auto circle = MakeCircleSprite(256);

  eng::Image* card = AddImage(root, "Card", {0.5f, 0.0f}, {880, 600}, {0, 560}, kCard);
  card->cornerRadius = 56.0f;
  card->raycastTarget = false;
  eng::GameObject* panel = card->gameObject();

  eng::Text* counter = AddLabel(panel, "CounterText", "Taps: 0", 64, kPlum, {0.5f, 0.5f}, {-80, 190}, {560, 100});

  eng::Image* ringBack = AddImage(panel, "RingBack", {0.5f, 0.5f}, {110, 110}, {300, 190}, kBarBack);
  ringBack->sprite = circle;
  ringBack->raycastTarget = false;
  // Created after its background, with the same size and place, so the filling ring covers it
  // exactly.
  eng::Image* ring = AddImage(panel, "Ring", {0.5f, 0.5f}, {110, 110}, {300, 190}, kPeach);
  ring->sprite = circle;
  ring->type = eng::Image::Type::Filled;
  ring->fillMethod = eng::Image::FillMethod::Radial360;
  ring->fillOrigin = eng::Image::Origin360Top;
  ring->fillAmount = 0.0f;
  ring->raycastTarget = false;

  eng::Image* barBack = AddImage(panel, "ProgressBar", {0.5f, 0.5f}, {720, 60}, {0, 70}, kBarBack);
  barBack->cornerRadius = 30.0f;
  barBack->raycastTarget = false;
  // A child stretched over the whole bar: fillAmount alone decides how much shows, and the
  // rectangle never changes size.
  eng::GameObject* fillObject = barBack->gameObject()->CreateChild("ProgressFiller");
  fillObject->AddComponent<eng::RectTransform>()->Stretch();
  auto* bar = fillObject->AddComponent<eng::Image>();
  bar->color = kMint;
  bar->cornerRadius = 30.0f;
  bar->type = eng::Image::Type::Filled;
  bar->fillMethod = eng::Image::FillMethod::Horizontal;
  bar->fillAmount = 0.0f;
  bar->raycastTarget = false;

  // The card's centre is 560 above the bottom edge and the button 140 below that, which gives the
  // height of 420. Unlike the other images it keeps its default raycastTarget, because it has to
  // receive the taps.
  eng::Image* buttonImage = AddImage(panel, "TapButton", {0.5f, 0.5f}, {480, 150}, {0, -140}, kPink);
  buttonImage->sprite = rounded;
  buttonImage->type = eng::Image::Type::Sliced;
  buttonImage->pixelsPerUnitMultiplier = 64.0f / 60.0f;  // corners of 60 units
  auto* button = buttonImage->gameObject()->AddComponent<eng::Button>();
  AddLabel(buttonImage->gameObject(), "Label", "Tap me", 64, Rgb(255, 255, 255), {0.5f, 0.5f}, {0, 0}, {440, 130})->fontStyle =
      eng::FontStyle::Bold;

  // The fields are filled only after the component is added. If OnEnable ran at once it would find
  // no button and skip the subscription, so this must stay before EndBuild.
  auto* tapCounter = root->AddComponent<DemoTapCounter>();
  tapCounter->button = button;
  tapCounter->counter = counter;
  tapCounter->bar = bar;
  tapCounter->ring = ring;
  scene.EndBuild();
  return root;
}
