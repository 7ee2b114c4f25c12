#pragma once
// PNG files in and out (stb_image / stb_image_write).
#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

class ImageFile {
 public:
  // Writes the texture (row 0 at the bottom) as a PNG with the top row first. With opaque, alpha
  // is written as 1 everywhere. False (after a log line) when the file could not be written.
  static bool WritePng(const Texture& texture, const std::filesystem::path& file, bool opaque = false);
  // Null (after a log line) when the file is missing or not an image.
  static std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file);
};

}  // namespace eng
