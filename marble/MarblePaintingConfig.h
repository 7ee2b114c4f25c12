#pragma once
// Shared tuning and surfaces of marble painting (one copy for the scene).
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

struct MarblePaintingConfig {
  int resolution = 256;         // side of the surface textures and of the fluid grid
  float viscosity = 1e-8f;
  float stirForce = 1600.0f;    // force factor of the needle
  float exponent = 20000.0f;    // sharpness of the needle's force spot
  std::shared_ptr<eng::Material> circleFluidsMaterial;  // the surface while pouring (rings)
  std::shared_ptr<eng::Material> stableFluidsMaterial;  // the surface while stirring and dipping
  eng::Color initialColor{0.85f, 0.92f, 0.97f, 0.0f};   // clean water; its alpha marks "no paint"
  std::shared_ptr<eng::Texture> waterSurfaceTexture;     // resolution x resolution
  std::shared_ptr<eng::Texture> nailTexture;             // the pattern the nail receives
};
