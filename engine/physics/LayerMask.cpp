/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Define fills slots, NameToLayer searches them, and GetMask builds on that search. The table has
 * no locking of its own.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    // Slots not assigned here stay empty strings, which means unnamed.
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

bool LayerMask::Define(int layer, std::string_view name) {
  if (layer < kFirstUserLayer || layer >= kLayerCount || name.empty()) {
    Debug::LogError("LayerMask: cannot name layer " + std::to_string(layer) + " \"" + std::string(name) +
                    "\" (game layers are 8..31 with a name)");
    return false;
  }
  const int existing = NameToLayer(name);
  // A match on the same layer passes, so repeating a definition succeeds; a new name for a used
  // layer replaces the old one.
  if (existing >= 0 && existing != layer) {
    Debug::LogError("LayerMask: \"" + std::string(name) + "\" already names layer " + std::to_string(existing));
    return false;
  }
  Names()[layer] = std::string(name);
  return true;
}

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer < 0) {
      Debug::LogWarning("LayerMask: no layer is named \"" + std::string(n) + "\"");
      continue;
    }
    // The shift is unsigned so that layer 31 is valid. "Water" and "UI" give 16 | 32 = 48.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace eng
