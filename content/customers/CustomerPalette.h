#pragma once
// The colours customers are dressed in and the materials of skin and nails: six skin tones
// from light to deep (shared by the customer and her hand on the hand rest), hair, dress, eye
// and shoe colours, and the natural nail with its colour layer.
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"

class CustomerPalette {
 public:
  static constexpr int kSkinTones = 6;
  static constexpr int kHairColors = 8;
  static constexpr int kDressColors = 10;
  static constexpr int kEyeColors = 4;

  // The tone index clamped to 0..5; a tone outside logs a warning naming `who`.
  static int ClampSkinTone(int tone, const char* who);
  static eng::Color SkinColor(int tone);  // clamped silently
  // Palettes indexed with wrap-round (negative indices too), so any saved or random index
  // gives a colour.
  static eng::Color HairColor(int index);
  static eng::Color DressColor(int index);
  static eng::Color EyeColor(int index);
  // A lighter shade of the dress colour for trims, collars and shoes.
  static eng::Color Trim(eng::Color dress);

  // Soft skin: Standard, low gloss, a faint warm glow so it never looks grey in the shade.
  static std::shared_ptr<eng::Material> SkinMaterial(int tone);
  // Sets a skin material's colour (and warm glow) to `tone` (clamped silently).
  static void SetSkinTone(eng::Material& skin, int tone);
  // The bare, natural nail: slightly pink, glossy.
  static std::shared_ptr<eng::Material> NaturalNailMaterial();
  // The colour layer laid over a nail's base ("Nail/ColorLayer"), hidden ("_Amount" 1) until a
  // design is painted or copied onto it.
  static std::shared_ptr<eng::Material> NailColorLayerMaterial();
};
