#pragma once
// A paint brush: what a dab does (blend mode, colour, opacity), how big it is (in world units on
// the mesh, or in uv units on the texture), how soft its edge is, how densely a stroke lays dabs,
// and an optional tip picture (a soft round tip, a pattern, a stencil).
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/painting/BlendMode.h"
#include "engine/render/Texture.h"

namespace eng {

enum class BrushSpace { World, Uv };

struct Brush {
  BlendMode blendMode = BlendMode::Premultiplied;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};  // straight alpha
  float opacity = 1.0f;                 // scales every dab's strength
  // Radius in world units (World: a sphere around the surface point, seams and curvature
  // handled by the mesh) or in uv units (Uv: a disc around the hit uv, 1 = texture width).
  float radius = 0.04f;
  BrushSpace space = BrushSpace::World;
  // Edge falloff: strength = 1 - (distance / radius) ^ hardness. 1 is a cone, 3 a soft polish
  // edge, very large values a hard disc.
  float hardness = 3.0f;
  // Distance between dabs of a stroke as a fraction of the radius.
  float spacing = 0.25f;
  // Tip picture: its alpha is the dab's strength over the square around the centre (the round
  // falloff is not applied then). Turned by tipAngle degrees.
  std::shared_ptr<const Texture> tip;
  float tipAngle = 0.0f;
  // Blur: texels on each side of the box averaged per dab.
  int blurKernel = 2;
  // Mask: the channel written and the value it moves toward (1 reveals, 0 hides).
  Channel maskChannel = Channel::A;
  float maskValue = 1.0f;
  // Channels any mode may change.
  std::uint8_t channels = kChannelAll;
  // World dabs paint only texels whose surface faces the dab's normal within this cosine
  // (keeps paint off the far side of thin shapes); -1 paints every side.
  float facingCutoff = 0.0f;

  // Strength of the round falloff at squared normalized distance d2 (0 at the rim and beyond).
  float Falloff(float d2) const;
  // World distance between two dabs of a stroke (never below a small minimum).
  float StepLength() const;
};

}  // namespace eng
