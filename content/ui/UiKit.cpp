#include "content/ui/UiKit.h"

#include "content/ui/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/LocalizedText.h"
#include "level/PlayScreenNames.h"

namespace ui {

namespace {

std::shared_ptr<eng::Sprite> RoundedSprite() {
  auto sprite = eng::Runtime::Current().assets().Load<eng::Sprite>(kRoundedRectSprite);
  return sprite ? sprite : MakeRoundedRectSprite(64);
}

std::shared_ptr<eng::Sprite> CircleSprite() {
  auto sprite = eng::Runtime::Current().assets().Load<eng::Sprite>(kCircleSprite);
  return sprite ? sprite : MakeCircleSprite(128);
}

eng::GameObject* Child(eng::GameObject* parent, const std::string& name, const Place& place) {
  eng::GameObject* o = parent->CreateChild(name);
  Rect(o, place);
  return o;
}

}  // namespace

eng::GameObject* Canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
  eng::GameObject* root = scene.CreateObject(name);
  root->AddComponent<eng::RectTransform>();
  root->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  root->AddComponent<eng::CanvasScaler>();
  return root;
}

eng::RectTransform* Rect(eng::GameObject* object, const Place& place) {
  // An existing rect is reused, so this can also move or resize an object that has already been
  // built.
  auto* rt = object->GetComponent<eng::RectTransform>();
  if (!rt) rt = object->AddComponent<eng::RectTransform>();
  // Both anchors sit on one point, so sizeDelta is the full size of the box. With the centred
  // pivot below, position runs from that point to the box's centre: a box 100 high anchored at
  // kTop needs y = -50 to touch the edge from inside.
  rt->anchorMin = rt->anchorMax = place.anchor;
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = place.size;
  rt->SetAnchoredPosition(place.position);
  return rt;
}

eng::GameObject* Stretched(eng::GameObject* parent, const std::string& name) {
  eng::GameObject* o = parent->CreateChild(name);
  o->AddComponent<eng::RectTransform>()->Stretch();
  return o;
}

eng::Image* Panel(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color color, float radius) {
  auto* img = Child(parent, name, place)->AddComponent<eng::Image>();
  img->color = color;
  if (radius > 0.0f) {
    img->sprite = RoundedSprite();
    img->type = eng::Image::Type::Sliced;
    // The drawn sprite's corners are 64 pixels, so the multiplier scales them to the radius asked
    // for: radius 32 gives 2 and halves them, the default 48 gives about 1.33. The check above
    // also keeps a zero radius out of this division.
    img->pixelsPerUnitMultiplier = 64.0f / radius;
  }
  return img;
}

eng::Image* Circle(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color color) {
  auto* img = Child(parent, name, place)->AddComponent<eng::Image>();
  img->sprite = CircleSprite();
  img->color = color;
  return img;
}

eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                 eng::Color color, const Place& place, bool bold) {
  auto* t = Child(parent, name, place)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = eng::TextAnchor::MiddleCenter;
  // Labels let touches through, so the text of a button does not take the press meant for the
  // button.
  t->raycastTarget = false;
  // Long text shrinks to fit its box, down to half the requested size: 64 may go as low as 32 but
  // never grows past 64.
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = fontSize / 2;
  t->resizeTextMaxSize = fontSize;
  if (bold) t->fontStyle = eng::FontStyle::Bold;
  return t;
}

eng::Text* LocalizedLabel(eng::GameObject* parent, const std::string& name, const std::string& key, int fontSize,
                          eng::Color color, const Place& place, bool bold) {
  // The key itself is the label's text until LocalizedText replaces it.
  eng::Text* t = Label(parent, name, key, fontSize, color, place, bold);
  t->gameObject()->AddComponent<LocalizedText>(key);
  return t;
}

eng::Button* Button(eng::GameObject* parent, const std::string& name, const std::string& label, const Place& place,
                    eng::Color color, bool localizedKey, int fontSize) {
  // The corner radius follows the height, so a button 150 high gets corners of 60.
  eng::Image* image = Panel(parent, name, place, color, place.size.y * 0.4f);
  auto* button = image->gameObject()->AddComponent<eng::Button>();
  // Leaves a margin of 20 at each side and 10 above and below the text: a 400x150 button holds a
  // 360x130 label. The button must be larger than 40x20 for the label to have any room.
  const Place inside{{0.5f, 0.5f}, place.size - glm::vec2(40.0f, 20.0f), {0.0f, 0.0f}};
  if (localizedKey) {
    LocalizedLabel(image->gameObject(), "Label", label, fontSize, palette::kWhite, inside, true);
  } else {
    Label(image->gameObject(), "Label", label, fontSize, palette::kWhite, inside, true);
  }
  return button;
}

eng::Image* FillBar(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color back,
                    eng::Color fill) {
  eng::Image* bar = Panel(parent, name, place, back, 0.0f);
  bar->cornerRadius = place.size.y * 0.5f;
  bar->raycastTarget = false;
  eng::GameObject* fillObject = Stretched(bar->gameObject(), play_screen::kProgressFiller);
  auto* filler = fillObject->AddComponent<eng::Image>();
  filler->color = fill;
  filler->cornerRadius = place.size.y * 0.5f;
  filler->type = eng::Image::Type::Filled;
  filler->fillMethod = eng::Image::FillMethod::Horizontal;
  filler->fillAmount = 0.0f;
  filler->raycastTarget = false;
  return filler;
}

eng::GameObject* CoinIcon(eng::GameObject* parent, const std::string& name, const Place& place) {
  eng::Image* outer = Circle(parent, name, place, eng::mathf::Rgb(236, 160, 40));
  outer->raycastTarget = false;
  // The face is 80% of the coin and shares its centre: a coin of 100 has a face of 80 and a mark
  // of font size 55. All three parts ignore touches, so a coin laid over a button does not block
  // it.
  const Place inner{{0.5f, 0.5f}, place.size * 0.8f, {0.0f, 0.0f}};
  Circle(outer->gameObject(), "Face", inner, palette::kGold)->raycastTarget = false;
  Label(outer->gameObject(), "Mark", "$", static_cast<int>(place.size.y * 0.55f), eng::mathf::Rgb(214, 130, 30),
        inner, true);
  return outer->gameObject();
}

}  // namespace ui
