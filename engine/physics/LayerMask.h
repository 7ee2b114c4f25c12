#pragma once
// Names of the 32 object layers (GameObject::layer) and bit masks built from them. Layers 0..7
// belong to the engine ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the game
// names its own layers from 8 up with Define() when it starts.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kFirstUserLayer = 8;
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kEverything = ~0;
  // What queries see unless told otherwise: every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  // Names a game layer. False (with a log line) for a layer outside 8..31, an empty name, or a
  // name that another layer already has; naming a layer again with its own name is fine.
  static bool Define(int layer, std::string_view name);
  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names are left out with a log line.
  static int GetMask(std::initializer_list<std::string_view> names);
  static bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
};

}  // namespace eng
