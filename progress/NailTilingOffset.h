#pragma once
// Texture scale and offset that place a decoration texture on the nail of one shape.

struct NailTilingOffset {
  float tiling_x = 0.0f;
  float tiling_y = 0.0f;
  float offset_x = 0.0f;
  float offset_y = 0.0f;

  bool operator==(const NailTilingOffset&) const = default;
};
