#pragma once
// What the UI was built from, as plain bytes: the UI system writes every value that can change
// a layout (one key) or only the drawn look (another key) into these, frame after frame, and
// lays out or rebuilds the draw list only when a key differs from the one it last built from.
// Game code keeps writing fields directly (rect->sizeDelta = ..., transform().localPosition =
// ..., text->text = ...): nothing has to be marked dirty by hand, so nothing can be forgotten.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class UiChangeKey {
 public:
  void Clear() { bytes_.clear(); }
  bool operator==(const UiChangeKey& other) const { return bytes_ == other.bytes_; }
  std::size_t size() const { return bytes_.size(); }

  // Values compare by their bytes (so a NaN equals itself and never forces work forever).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &value, sizeof(T));
  }
  void AddText(std::string_view text) {
    Add(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  void AddPointer(const void* p) { Add(reinterpret_cast<std::uintptr_t>(p)); }

 private:
  std::vector<unsigned char> bytes_;
};

// A UI component whose fields feed the layout pass (sizes, anchors, layout settings, what
// touches can hit) or only the look of what is drawn (colours, fills, sprites). Each component
// writes its own fields, next to where they are declared, so a new field is not forgotten.
class UiChangeSource {
 public:
  virtual ~UiChangeSource() = default;
  virtual void WriteLayoutKey(UiChangeKey& /*key*/) const {}
  virtual void WriteLookKey(UiChangeKey& /*key*/) const {}
};

}  // namespace eng
