/*
 * Fills the popup's label anew each time the popup is enabled, turning each row of the unlock
 * table into a line with the item's name and the day its level falls on.
 */
#include "hub/ItemsPopupUi.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "progress/Config.h"
#include "progress/ProgressUtils.h"

namespace {

std::string EntryName(const Item& item) {
  if (item.IsNailShape()) return ToString(item.NailShape());
  if (item.IsPowder()) return ToString(item.Powder());
  // An item of neither kind still gets a line.
  return "?";
}

}  // namespace

std::string ItemsPopupUi::BuildList() {
  std::string text;
  for (const ItemUnlockLevel& row : Config::ITEM_UNLOCK_LEVELS) {
    text += eng::FormatText("{0} on Day {1}\n", EntryName(row.item), ProgressUtils::GetMilestoneFromLevel(row.level));
  }
  return text;
}

void ItemsPopupUi::OnEnable() {
  if (mText) mText->text = BuildList();
}
