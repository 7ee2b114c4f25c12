#pragma once
// What one filing nail template carries: the three strokes of the file (right side, left side,
// upper edge), the nail mesh whose blend shape k is the nail after pass k, the guide marker,
// how many passes the shape needs and how slowly the file travels on it.
#include "engine/core/Component.h"

namespace eng {
class SkinnedMeshRenderer;
}

class FilingNailData : public eng::ComponentOf<FilingNailData> {
 public:
  static constexpr int kMaxPasses = 3;

  eng::Transform* startPosR = nullptr;
  eng::Transform* endPosR = nullptr;
  eng::Transform* startPosL = nullptr;
  eng::Transform* endPosL = nullptr;
  eng::Transform* startPosU = nullptr;
  eng::Transform* endPosU = nullptr;
  eng::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
  // The guide marker; its animator's "markerOut" sends it away when the nail is filed.
  eng::GameObject* marker = nullptr;
  int total_filingPositions = 1;
  // Divides the file's travel speed: a larger value, a slower stroke.
  float filingSpeed = 1.0f;

  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(startPosR);
    remap(endPosR);
    remap(startPosL);
    remap(endPosL);
    remap(startPosU);
    remap(endPosU);
    remap(skinnedMeshRenderer);
    remap(marker);
  }
};
