/*
 * Keeps components ordered by creation number in two parallel arrays, the slots here and the typed
 * items in the derived list, which the virtual hooks change in step. Remove only blanks an entry,
 * so the indices held by other slots stay right until Compact closes the holes.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace eng {

namespace {
std::uint64_t gCreated = 0;  // components are made on the main thread only
}  // namespace

RenderSlot::RenderSlot() : sequence_(++gCreated) {}

RenderSlot::~RenderSlot() { Leave(); }

void RenderSlot::Leave() {
  if (list_) list_->Remove(*this);
}

RenderListBase::~RenderListBase() {
  // Slots that outlive the list must not call Remove on it later.
  for (RenderSlot* slot : slots_) {
    if (slot) slot->list_ = nullptr;
  }
}

std::size_t RenderListBase::Claim(RenderSlot& slot) {
  Compact();
  // Needs the Compact above, since the comparison dereferences each slot it meets. Among numbers
  // 1, 4 and 7, a newcomer 5 goes to index 2, and 7 moves up.
  auto at = std::upper_bound(slots_.begin(), slots_.end(), slot.sequence_,
                             [](std::uint64_t sequence, const RenderSlot* s) { return sequence < s->sequence_; });
  const auto index = static_cast<std::size_t>(at - slots_.begin());
  slots_.insert(at, &slot);
  InsertItem(index);
  slot.list_ = this;
  for (std::size_t i = index; i < slots_.size(); ++i) slots_[i]->index_ = i;
  return index;
}

void RenderListBase::Remove(RenderSlot& slot) {
  if (slot.list_ != this || slot.index_ >= slots_.size() || slots_[slot.index_] != &slot) return;
  slots_[slot.index_] = nullptr;
  ClearItem(slot.index_);
  slot.list_ = nullptr;
  holes_ = true;
}

void RenderListBase::Compact() {
  if (!holes_) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    if (i != out) {
      slots_[out] = slots_[i];
      slots_[out]->index_ = out;
      MoveItem(i, out);
    }
    ++out;
  }
  slots_.resize(out);
  Truncate(out);
  holes_ = false;
}

RenderRegistry& RenderRegistry::Of(Runtime& runtime) { return runtime.Singleton<RenderRegistry>(); }

}  // namespace eng
