#pragma once
// The acrylic blob on the nail that the brush shapes. The shaping tool raises `shapedAmount`;
// the powdering phase shows it on the bar once the blob is ready for powder.
#include "engine/core/Component.h"

class ManipulateNailBlob : public eng::ComponentOf<ManipulateNailBlob> {
 public:
  bool IS_READY_FOR_POWDER = false;
  // How far the blob has been shaped, 0..1.
  float shapedAmount = 0.0f;
  // The guide ring showing where to brush.
  eng::GameObject* marker = nullptr;

  float CalculatePercantage() const { return shapedAmount; }
  // Settles the blob into the finished nail.
  void CompleteNail() { shapedAmount = 1.0f; }
  void DisableMarker() {
    if (marker) marker->SetActive(false);
  }
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(marker); }
};
