/*
 * Looks lines up by a composed key and draws them on a miss; the list holds the entries in order
 * of use, and the map points into it.
 */
#include "engine/ui/TextRasterCache.h"

namespace eng {

std::shared_ptr<Texture> TextRasterCache::Get(FontBackend& font, std::string_view text, int pixelSize, FontStyle style) {
  std::string key;
  key.reserve(text.size() + 12);
  key += static_cast<char>('0' + static_cast<int>(style));
  key += std::to_string(pixelSize);
  // Ends the size digits, so size 3 with text "6a" and size 36 with "a" get different keys.
  key += '|';
  key += text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the node without invalidating the iterator the map holds.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture;
  }
  ++misses_;
  std::shared_ptr<Texture> tex = font.RenderLine(text, pixelSize, style);
  const std::size_t px = tex ? static_cast<std::size_t>(tex->width()) * tex->height() : 0;
  order_.push_front(Entry{key, tex, px});
  entries_[key] = order_.begin();
  pixels_ += px;
  Trim();
  return tex;
}

void TextRasterCache::Trim() {
  // Keep at least the line just drawn.
  while ((pixels_ > budget_ || order_.size() > 4096) && order_.size() > 1) {
    const Entry& last = order_.back();
    pixels_ -= last.pixels;
    entries_.erase(last.key);
    order_.pop_back();
  }
}

void TextRasterCache::Clear() {
  order_.clear();
  entries_.clear();
  pixels_ = 0;
}

}  // namespace eng
