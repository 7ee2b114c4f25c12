#include "engine/render/RenderRegistry.h"

#include "engine/core/Runtime.h"

namespace eng {

RenderSlot::~RenderSlot() {
  if (list_) list_->Remove(*this);
}

RenderListBase::~RenderListBase() {
  for (RenderSlot* slot : slots_) {
    if (slot) slot->list_ = nullptr;
  }
}

std::size_t RenderListBase::Claim(RenderSlot& slot) {
  slot.list_ = this;
  slot.index_ = slots_.size();
  slots_.push_back(&slot);
  return slot.index_;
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
