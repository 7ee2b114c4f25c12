#pragma once
// What the UI was built from, as plain bytes: the UI system writes every value that can change
// a layout (one key) or only the drawn look (another key) into these, frame after frame, and
// lays out or rebuilds the draw list only when a key differs from the one it last built from.
// Game code keeps writing fields directly (rect->sizeDelta = ..., transform().localPosition =
// ..., text->text = ...): nothing has to be marked dirty by hand, so nothing can be forgotten.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class UiChangeKey {
 public:
  // Keeps the storage: a key is rewritten every frame.
  void Clear() { size_ = 0; }
  bool operator==(const UiChangeKey& other) const {
    return size_ == other.size_ && (size_ == 0 || std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0);
  }
  std::size_t size() const { return size_; }

  // Values compare by their bytes (so a NaN equals itself and never forces work forever).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(Reserve(sizeof(T)), &value, sizeof(T));
  }
  void AddText(std::string_view text) {
    Add(text.size());
    if (!text.empty()) std::memcpy(Reserve(text.size()), text.data(), text.size());
  }
  void AddPointer(const void* p) { Add(reinterpret_cast<std::uintptr_t>(p)); }

 private:
  unsigned char* Reserve(std::size_t n) {
    if (size_ + n > bytes_.size()) bytes_.resize(std::max<std::size_t>(256, 2 * (size_ + n)));
    unsigned char* at = bytes_.data() + size_;
    size_ += n;
    return at;
  }

  std::vector<unsigned char> bytes_;
  std::size_t size_ = 0;
};

}  // namespace eng
