#pragma once
// The looks of the sanding step: the seven machine skins at "Prefab/Tools/MachineMats/<Machine>",
// the flakes of old polish and the dirty nails made of them.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Mathf.h"
#include "progress/GameEnums.h"

namespace eng {
class Assets;
class GameObject;
class Material;
}  // namespace eng

namespace sanding {

// Registers the machine skins under their paths.
void RegisterSandingAssets(eng::Assets& assets);
// The skin of one machine (built anew each call).
std::shared_ptr<eng::Material> MachineSkin(Machine machine);

// One dirty-nail template: which old polish it wears and how many flakes are left of it.
struct DirtyNailRecipe {
  const char* name;
  int bits;
  std::vector<eng::Color> colors;
  unsigned seed;
};
const std::vector<DirtyNailRecipe>& DirtyNailRecipes();

// The nail plate the flakes lie on, in the plate's own frame (x across, y cuticle to tip, the top
// towards -z).
struct NailPlate {
  NailShape shape = NailShape::Oval;
  float length = 0.015f;
  float width = 0.012f;
  float curvature = 0.5f;
  // The top surface's height (along -z is up) at a point of the plate, and whether it is on it.
  float TopZ(float x, float y) const;
  bool Covers(float x, float y) const;
};

// Builds a dirty nail under `parent`: a root tagged "nail" with a trigger over the plate, and one
// child per flake, each a tagged "dirtNail" box on a kinematic body with its DirtParticles.
eng::GameObject* BuildDirtyNail(eng::GameObject* parent, const DirtyNailRecipe& recipe, const NailPlate& plate,
                                float jumpScale);

}  // namespace sanding
