#pragma once
// Building blocks of the game's screens: canvases, panels, labels, buttons and bars in the
// game's pastel style, laid out on the 1080x1920 reference canvas.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"

namespace eng {
class GameObject;
class Scene;
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace eng

namespace ui {

// The palette of the salon.
namespace palette {
const eng::Color kPlum = eng::mathf::Rgb(107, 74, 110);
const eng::Color kLavender = eng::mathf::Rgb(138, 111, 158);
const eng::Color kCard = eng::mathf::Rgb(255, 250, 252, 235);
const eng::Color kBarBack = eng::mathf::Rgb(236, 225, 246);
const eng::Color kMint = eng::mathf::Rgb(118, 205, 178);
const eng::Color kPink = eng::mathf::Rgb(245, 140, 180);
const eng::Color kPeach = eng::mathf::Rgb(255, 196, 170);
const eng::Color kGold = eng::mathf::Rgb(255, 200, 70);
const eng::Color kWhite = eng::mathf::Rgb(255, 255, 255);
const eng::Color kDim = eng::mathf::Rgb(60, 30, 60, 140);
}  // namespace palette

// Anchor points of a box in its parent (0..1 of the parent, y up).
namespace anchor {
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kTopLeft{0.0f, 1.0f};
const glm::vec2 kTopRight{1.0f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCenter{0.5f, 0.5f};
const glm::vec2 kLeft{0.0f, 0.5f};
const glm::vec2 kRight{1.0f, 0.5f};
}  // namespace anchor

// Where a box sits in its parent: anchor point (0..1 of the parent), size and offset.
struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 size{100.0f, 100.0f};
  glm::vec2 position{0.0f, 0.0f};
};

// A screen-space canvas scaled from the reference resolution; `sortingOrder` above draws on top.
eng::GameObject* Canvas(eng::Scene& scene, const std::string& name, int sortingOrder = 0);
// A plain rect child; `stretch` fills the parent.
eng::RectTransform* Rect(eng::GameObject* object, const Place& place);
eng::GameObject* Stretched(eng::GameObject* parent, const std::string& name);
// A coloured panel with rounded corners (radius in canvas units; 0 for square).
eng::Image* Panel(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color color,
                  float radius = 48.0f);
eng::Image* Circle(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color color);
eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                 eng::Color color, const Place& place, bool bold = false);
// A label whose text comes from the localisation table (key) when the scene starts.
eng::Text* LocalizedLabel(eng::GameObject* parent, const std::string& name, const std::string& key, int fontSize,
                          eng::Color color, const Place& place, bool bold = false);
// A rounded button with a centred label; the label is localised when `key` is true.
eng::Button* Button(eng::GameObject* parent, const std::string& name, const std::string& label, const Place& place,
                    eng::Color color, bool localizedKey = false, int fontSize = 64);
// A horizontal bar whose child "ProgressFiller" is the filled image returned.
eng::Image* FillBar(eng::GameObject* parent, const std::string& name, const Place& place, eng::Color back,
                    eng::Color fill);
// A gold coin.
eng::GameObject* CoinIcon(eng::GameObject* parent, const std::string& name, const Place& place);

}  // namespace ui
