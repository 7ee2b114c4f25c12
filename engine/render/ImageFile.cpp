/*
 * Converts between textures, whose first row is the bottom one, and PNG files, whose first row is
 * the top one, using four bytes per pixel both ways. Failures are logged and reported through the
 * return value.
 */
#include "engine/render/ImageFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

bool ImageFile::WritePng(const Texture& texture, const std::filesystem::path& file, bool opaque) {
  const int w = texture.width(), h = texture.height();
  if (w <= 0 || h <= 0) {
    Debug::LogWarning("Nothing to write to " + file.string() + ": the picture is empty");
    return false;
  }
  std::error_code ec;
  // The error code keeps a failure from throwing; a folder that could not be made shows up as a
  // failed write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> flipped(row * h);
  for (int y = 0; y < h; ++y) {
    // Reverses the rows: with h = 3, row 0 lands in row 2.
    std::memcpy(&flipped[row * (h - 1 - y)], texture.data() + row * y, row);
  }
  if (opaque) {
    // Alpha is every fourth byte. Only the copy is changed, not the texture.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  }
  if (!stbi_write_png(file.string().c_str(), w, h, 4, flipped.data(), static_cast<int>(row))) {
    Debug::LogError("Could not write the picture " + file.string());
    return false;
  }
  return true;
}

std::shared_ptr<Texture> ImageFile::ReadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  // The last argument asks for four channels whatever the file holds; n receives the file's own
  // count.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  if (!pixels) {
    Debug::LogWarning("Could not read the picture " + file.string() + ": " +
                      (stbi_failure_reason() ? stbi_failure_reason() : "unknown error"));
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) std::memcpy(tex->data() + row * y, pixels + row * (h - 1 - y), row);
  stbi_image_free(pixels);
  tex->MarkChanged();
  return tex;
}

}  // namespace eng
