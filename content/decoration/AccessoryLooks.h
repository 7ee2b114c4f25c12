#pragma once
// The jewels of the accessory path, eight for regular customers (gems, pearls, a bow, charms, a
// flower) and eight bigger ones for VIP customers, built by code from a few rounded parts. Each
// look gives the jewel's model and its picture for the accessory list; the same model, smaller,
// is what every finger wears at the end ("Prefab/AllFingerAccessories/Finger/Normal|Vip/" + the
// accessory's one-based number).
#include <memory>

namespace eng {
class Assets;
class GameObject;
class Sprite;
}  // namespace eng

namespace accessory_looks {

inline constexpr int kCount = 8;

// Builds the jewel's parts under `parent`, `size` metres across, its top facing local -z (the
// way a nail's top faces). An id outside 0 .. kCount - 1 builds the first jewel (logged).
void Build(eng::GameObject* parent, bool vip, int id, float size);
// The jewel seen from above.
std::shared_ptr<eng::Sprite> Icon(bool vip, int id);
// The finger copies, `size` metres across.
void RegisterFingerAccessories(eng::Assets& assets, float size);

}  // namespace accessory_looks
