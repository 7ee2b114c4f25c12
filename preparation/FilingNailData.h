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

  eng::Ref<eng::Transform> startPosR;
  eng::Ref<eng::Transform> endPosR;
  eng::Ref<eng::Transform> startPosL;
  eng::Ref<eng::Transform> endPosL;
  eng::Ref<eng::Transform> startPosU;
  eng::Ref<eng::Transform> endPosU;
  eng::Ref<eng::SkinnedMeshRenderer> skinnedMeshRenderer;
  // The guide marker; its animator's "markerOut" sends it away when the nail is filed.
  eng::Ref<eng::GameObject> marker;
  int total_filingPositions = 1;
  // Divides the file's travel speed: a larger value, a slower stroke.
  float filingSpeed = 1.0f;

};
