#pragma once
// The filing step's asset data: one filing nail template per nail shape under
// "Prefab/NailShapesPrefabs/Filing/<Shape>", and the eight file looks FilingA … FilingH under
// "Prefab/Tools/FilerMats/".
//
// A filing nail starts as the rough acrylic nail the powdering left: a long, wide, blunt blob. Its
// mesh has one blend shape per pass that files part of it into the chosen shape: the right side
// on pass 0, the left side on pass 1 and the free edge on pass 2 (a one-pass shape files all of it
// in one go, a two-pass one the right and the left half). At full weight on every pass the nail
// is exactly the shape's plate. The template lies in the plate's frame (x across, y from the
// cuticle to the tip, the top towards -z), so it sits on the finger where the nail does.
#include <memory>

#include "engine/render/Mesh.h"
#include "progress/GameEnums.h"

namespace eng {
class Assets;
}

struct FilingNailTuning {
  int passes = 1;
  float filingSpeed = 3000.0f;
};

class FilingNails {
 public:
  // The filed nail: this much longer and wider than the finger's natural nail.
  static constexpr float kExtension = 1.3f;
  static constexpr float kWiden = 1.06f;
  // The rough acrylic nail before filing, relative to the filed one.
  static constexpr float kRoughGrow = 1.18f;

  // Passes and file speed of each shape.
  static FilingNailTuning Tuning(NailShape shape);
  // The rough nail of that shape with its pass blend shapes; sizes of the filed nail in metres.
  static std::shared_ptr<eng::Mesh> MakeMesh(NailShape shape, float length, float width);
  // Registers the seven templates (for a nail `length` x `width`, the worked finger's) and the
  // eight file looks.
  static void Register(eng::Assets& assets, float length, float width);
};
