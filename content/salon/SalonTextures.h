#pragma once
// Pictures the salon paints by code: floor tiles and planks, marble, wallpapers and a few soft
// shapes for glows and sparkles. Every pattern tiles seamlessly (wrap = Repeat), so materials
// repeat them with their texture scale. Sizes are small powers of two (128 or 256).
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

class SalonTextures {
 public:
  // Floors.
  static std::shared_ptr<eng::Texture> WoodPlanks(eng::Color light, eng::Color dark, int size = 256);
  static std::shared_ptr<eng::Texture> CheckerTiles(eng::Color a, eng::Color b, eng::Color grout, int size = 128);
  // Cream stone with scattered chips of the four colours.
  static std::shared_ptr<eng::Texture> Terrazzo(eng::Color base, const eng::Color (&chips)[4], int size = 256);
  // Four hex tiles across and two pairs of rows down: repeat it kHexAspect times as often down
  // as across (texture scale) for regular hexagons.
  static constexpr float kHexAspect = 1.1547005f;
  static std::shared_ptr<eng::Texture> HexTiles(eng::Color tile, eng::Color accent, eng::Color grout, int size = 256);
  static std::shared_ptr<eng::Texture> Marble(eng::Color base, eng::Color vein, eng::Color gold, int size = 256);

  // Walls.
  static std::shared_ptr<eng::Texture> Plaster(eng::Color base, int size = 128);
  static std::shared_ptr<eng::Texture> Stripes(eng::Color a, eng::Color b, int size = 128);
  static std::shared_ptr<eng::Texture> PolkaDots(eng::Color base, eng::Color dot, int size = 128);
  static std::shared_ptr<eng::Texture> Harlequin(eng::Color a, eng::Color b, eng::Color line, int size = 128);
  static std::shared_ptr<eng::Texture> Florals(eng::Color base, eng::Color petal, eng::Color centre, int size = 256);

  // Soft shapes (white with alpha) for glows, sparkles and confetti.
  static std::shared_ptr<eng::Texture> SoftGlow(int size = 64);
  static std::shared_ptr<eng::Texture> Sparkle(int size = 64);

  // Tileable value noise in 0..1 at (x, y); the lattice repeats every periodX × periodY cells.
  static float TileNoise(float x, float y, int periodX, int periodY, unsigned seed);
  // Several octaves of TileNoise, each twice as fine (periods double, so it still tiles).
  static float TileFbm(float x, float y, int periodX, int periodY, int octaves, unsigned seed);
};
