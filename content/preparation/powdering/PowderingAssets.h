#pragma once
// The assets of the powdering step, loaded by path: per nail shape an outline guide
// ("Prefab/NailShapesPrefabs/Outline/<shape>") and an acrylic blob ("…/Powder/<shape>") whose key
// shapes run bead → halfway → finished nail in one vertex order; the powder materials
// ("Prefab/PowderColor/<powder>", glowing ones under "…/GlowNail/") and the sticker looks
// ("Prefab/Tools/StickerMats/StickerA" …). Blobs and outlines are built in nail units: 1 is the
// length of the worked nail, y is up and z runs from the cuticle to the tip.
#include <memory>
#include <vector>

#include "progress/GameEnums.h"

namespace eng {
class Assets;
class Mesh;
class Material;
class GameObject;
}  // namespace eng

namespace powdering_assets {

// The worked nail's width over its length.
inline constexpr float kNailAspect = 0.62f;
// Layer of the blob's collider, where the brush probes.
inline constexpr int kNailLayerIndex = 8;

// The blob's key shapes for a nail shape: bead, halfway, finished nail.
std::vector<std::shared_ptr<eng::Mesh>> BlobKeyShapes(NailShape shape);
// The powder's material (gradient for two-colour powders, sparkle for glitter, emission for glow).
std::shared_ptr<eng::Material> PowderMaterial(Powder powder, bool glow);
// Names the "Nail" layer and registers every powdering asset.
void RegisterPowderingAssets(eng::Assets& assets);

}  // namespace powdering_assets
