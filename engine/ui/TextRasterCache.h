#pragma once
// Lines of text already drawn into textures, by (style, pixel size, text); colour is applied by
// vertex colour, so every colour of a label shares one texture. The least recently used lines
// are dropped once the cache holds more than its budget of pixels.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/FontBackend.h"

namespace eng {

class TextRasterCache {
 public:
  explicit TextRasterCache(std::size_t pixelBudget = 8u * 1024u * 1024u) : budget_(pixelBudget) {}

  std::shared_ptr<Texture> Get(FontBackend& font, std::string_view text, int pixelSize, FontStyle style);
  void Clear();
  std::size_t size() const { return entries_.size(); }
  std::size_t pixels() const { return pixels_; }
  std::uint64_t misses() const { return misses_; }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Texture> texture;
    std::size_t pixels;
  };
  void Trim();

  std::size_t budget_;
  std::size_t pixels_ = 0;
  std::uint64_t misses_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
};

}  // namespace eng
