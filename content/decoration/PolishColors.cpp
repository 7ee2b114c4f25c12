/*
 * Turns a polish choice into a list of colours. Regular polishes are read as a pair of hex strings
 * from the game config and parsed here, while VIP polishes are fixed triples written in the code.
 * Both routes return at least one colour, so a caller can read the first entry without checking
 * for an empty list.
 */
#include "content/decoration/PolishColors.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "progress/Config.h"

namespace polish_colors {
namespace {

using eng::mathf::Rgb;

// Text that does not parse gives a logged warning and white, so a bad table entry still yields a
// usable colour.
eng::Color Hex(std::string_view text) {
  if (auto c = eng::mathf::ColorFromHex(text)) return *c;
  eng::Debug::LogWarning("Decoration: colour \"" + std::string(text) + "\" is not a colour; using white");
  return Rgb(255, 255, 255);
}

}  // namespace

std::vector<eng::Color> Of(StencilColor color) {
  const auto [top, bottom] = Config::ReturnStencilHexColor(color);
  if (top == bottom) return {Hex(top)};
  return {Hex(top), Hex(bottom)};
}

std::vector<eng::Color> Of(VipStencilColor color) {
  switch (color) {
    case VipStencilColor::BlueTeal: return {Rgb(40, 90, 230), Rgb(30, 180, 200), Rgb(20, 210, 170)};
    case VipStencilColor::GreenBlueWhite: return {Rgb(40, 190, 90), Rgb(50, 120, 230), Rgb(245, 248, 255)};
    case VipStencilColor::PurpleBluePink: return {Rgb(130, 40, 210), Rgb(60, 110, 235), Rgb(250, 110, 190)};
    case VipStencilColor::PurpleYellowPink: return {Rgb(140, 50, 200), Rgb(250, 220, 60), Rgb(250, 100, 170)};
    case VipStencilColor::WhiteBlack: return {Rgb(250, 250, 250), Rgb(150, 150, 160), Rgb(30, 28, 36)};
    case VipStencilColor::WhiteTeal: return {Rgb(250, 252, 252), Rgb(120, 220, 215), Rgb(0, 150, 150)};
    case VipStencilColor::WhiteYellowOrange: return {Rgb(255, 255, 250), Rgb(255, 225, 70), Rgb(250, 130, 20)};
    case VipStencilColor::YellowRed: return {Rgb(255, 220, 40), Rgb(250, 120, 30), Rgb(215, 20, 30)};
  }
  // Reached only by a value outside the cases above, such as a cast integer.
  return {Rgb(255, 255, 255)};
}

}  // namespace polish_colors
