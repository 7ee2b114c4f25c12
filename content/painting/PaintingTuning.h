#pragma once
// The polish painting's tuning values, in the nail's uv units (1 = the nail's width) and the
// tools' track units (7 from the cuticle to the tip).
namespace painting_tuning {

inline constexpr int kPaintTextureSize = 128;
inline constexpr float kPaintRadius = 0.07f;
inline constexpr float kPaintHardness = 3.0f;
inline constexpr float kBlurRadius = 0.3f;
inline constexpr float kBlurHardness = 1000000.0f;
inline constexpr int kBlurKernel = 3;  // texels each side averaged by a blur dab
// Three stripes side by side across the nail, each a third of its width.
inline constexpr float kStripeRadius = 0.19f;
inline constexpr int kUndoStrokes = 16;

inline constexpr float kTrackLength = 7.0f;
inline constexpr float kMarkerReach = 3.0f;  // the tools' ray markers above and below the nail
inline constexpr float kRevealEnd = -0.25f;  // the reveal tool's end marker, just past the cuticle

}  // namespace painting_tuning
