/*
 * Sorts an object's components into typed slots in a single pass. Find gets a bit set of kinds for
 * each component from KindsOf, which runs the casts once per dynamic type and keeps the answer for
 * the finder's lifetime. A component can carry several bits and so fill several slots.
 */
#include "engine/ui/UiObjectPartFinder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Sets `slot` to the component when it is the first of its kind. The kind was checked with
// dynamic_cast for this very type, so the static cast is exact.
template <class T>
void TakeFirst(T*& slot, Component& c) {
  // Later components of the same kind are ignored, so component order decides.
  if (!slot) slot = static_cast<T*>(&c);
}

}  // namespace

std::uint32_t UiObjectPartFinder::KindsOf(Component& c) {
  const std::type_info* type = &typeid(c);
  auto it = kinds_.find(type);
  if (it != kinds_.end()) return it->second;
  std::uint32_t kinds = 0;
  // The tests are independent, not else-branches, because one type can be several kinds, as a Mask
  // is also a RectMask2D.
  if (dynamic_cast<RectTransform*>(&c)) kinds |= kRect;
  if (dynamic_cast<Canvas*>(&c)) kinds |= kCanvas;
  if (dynamic_cast<ContentSizeFitter*>(&c)) kinds |= kFitter;
  if (dynamic_cast<Button*>(&c)) kinds |= kButton;
  if (dynamic_cast<Graphic*>(&c)) kinds |= kGraphic;
  if (dynamic_cast<Mask*>(&c)) kinds |= kMask;
  if (dynamic_cast<RectMask2D*>(&c)) kinds |= kRectMask;
  if (dynamic_cast<LayoutGroup*>(&c)) kinds |= kLayoutGroup;
  if (dynamic_cast<CanvasGroup*>(&c)) kinds |= kGroup;
  // A result of 0 is stored as well, so types without a UI part are not cast again either.
  kinds_.emplace(type, kinds);
  return kinds;
}

void UiObjectPartFinder::Find(const GameObject& object, UiObjectParts& out) {
  out.groups.clear();
  // Resets the slots to null, so nothing from the object found before stays in a reused `out`. The
  // emptied vector is moved through the temporary and back.
  out = UiObjectParts{{}, {}, {}, {}, {}, {}, {}, {}, std::move(out.groups)};  // keeps the groups' storage
  for (const auto& component : object.components()) {
    Component& c = *component;
    const std::uint32_t kinds = KindsOf(c);
    if (kinds == 0) continue;
    if (kinds & kRect) TakeFirst(out.rect, c);
    if (kinds & kCanvas) TakeFirst(out.canvas, c);
    if (kinds & kFitter) TakeFirst(out.fitter, c);
    if (kinds & kButton) TakeFirst(out.button, c);
    if (kinds & kGraphic) TakeFirst(out.graphic, c);
    if (kinds & kMask) TakeFirst(out.mask, c);
    if (kinds & kRectMask) TakeFirst(out.rectMask, c);
    if (kinds & kLayoutGroup) TakeFirst(out.layoutGroup, c);
    // Unlike the other kinds, each group is kept, in component order.
    if (kinds & kGroup) out.groups.push_back(static_cast<CanvasGroup*>(&c));
  }
}

}  // namespace eng
