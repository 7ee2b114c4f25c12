/*
 * Looks up customer colours in fixed tables and turns them into ready materials for skin and
 * nails. A skin tone outside the table is clamped to the nearest end, while hair, dress and eye
 * indices wrap round. SkinMaterial and later recolouring both go through SetSkinTone, so colour
 * and glow change together.
 */
#include "content/customers/CustomerPalette.h"

#include <algorithm>
#include <string>

#include "content/salon/SalonProps.h"
#include "content/shaders/GameShaders.h"
#include "engine/core/Log.h"

namespace {

using eng::Color;
using eng::mathf::Rgb;

const Color kSkin[CustomerPalette::kSkinTones] = {Rgb(255, 228, 216), Rgb(250, 206, 188), Rgb(232, 182, 148),
                                                  Rgb(204, 146, 108), Rgb(158, 104, 74),  Rgb(112, 72, 52)};
const Color kHair[CustomerPalette::kHairColors] = {Rgb(98, 62, 48),    Rgb(146, 90, 60),  Rgb(60, 46, 52),
                                                   Rgb(236, 194, 124), Rgb(198, 104, 66), Rgb(246, 158, 188),
                                                   Rgb(184, 158, 232), Rgb(236, 226, 218)};
const Color kDress[CustomerPalette::kDressColors] = {Rgb(250, 148, 180), Rgb(255, 162, 142), Rgb(146, 218, 188),
                                                     Rgb(150, 198, 246), Rgb(196, 170, 240), Rgb(255, 218, 128),
                                                     Rgb(255, 190, 152), Rgb(234, 150, 220), Rgb(102, 190, 192),
                                                     Rgb(232, 92, 114)};
const Color kEyes[CustomerPalette::kEyeColors] = {Rgb(54, 36, 34), Rgb(40, 52, 96), Rgb(40, 78, 60), Rgb(96, 60, 36)};

// In C++ the remainder of a negative index is negative, so count is added and the remainder taken
// again: -1 with 8 colours gives -1, then 7, the last entry.
int Wrap(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

// `who` must not be null, as it is made into a string when the tone is out of range. A tone of 7
// logs and returns 5.
int CustomerPalette::ClampSkinTone(int tone, const char* who) {
  const int clamped = std::clamp(tone, 0, kSkinTones - 1);
  if (clamped != tone) {
    eng::Debug::LogWarning(std::string(who) + ": skin tone " + std::to_string(tone) + " is outside 0.." +
                           std::to_string(kSkinTones - 1) + "; using " + std::to_string(clamped));
  }
  return clamped;
}

Color CustomerPalette::SkinColor(int tone) { return kSkin[std::clamp(tone, 0, kSkinTones - 1)]; }
Color CustomerPalette::HairColor(int index) { return kHair[Wrap(index, kHairColors)]; }
Color CustomerPalette::DressColor(int index) { return kDress[Wrap(index, kDressColors)]; }
Color CustomerPalette::EyeColor(int index) { return kEyes[Wrap(index, kEyeColors)]; }

// Moves 55 percent of the way to white: a channel of 0.6 becomes 0.82.
Color CustomerPalette::Trim(Color dress) { return eng::mathf::Lerp(dress, Color(1.0f), 0.55f); }

void CustomerPalette::SetSkinTone(eng::Material& skin, int tone) {
  const Color c = SkinColor(tone);
  skin.SetMainColor(c);
  // A little of its own warmth: skin scatters light, so even the shaded side stays rosy.
  skin.EnableKeyword("_EMISSION");
  // Scaled from the tone's own channels, red most, so deep tones glow less than light ones.
  skin.SetColor("_EmissionColor", Color(c.r * 0.1f, c.g * 0.06f, c.b * 0.05f, 1.0f));
}

std::shared_ptr<eng::Material> CustomerPalette::SkinMaterial(int tone) {
  auto m = SalonProps::Paint(SkinColor(tone), 0.18f);
  // FindRenderers in CustomerTemplates.cpp collects skin meshes by this name.
  m->name = "Skin";
  SetSkinTone(*m, tone);
  return m;
}

std::shared_ptr<eng::Material> CustomerPalette::NaturalNailMaterial() {
  auto m = SalonProps::Paint(Rgb(244, 176, 184), 0.72f);
  m->name = "NaturalNail";
  return m;
}

std::shared_ptr<eng::Material> CustomerPalette::NailColorLayerMaterial() {
  auto m = MakeGameMaterial(game_shaders::kNailColorLayer);
  m->name = "NailColorLayer";
  m->SetFloat("_Amount", 1.0f);
  m->SetFloat("_Smoothness", 0.9f);
  return m;
}
