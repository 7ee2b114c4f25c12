// The saved-record loader: whatever text lies under the record's key, reading and repairing it
// never crashes, leaves every member in range, and gives a record that writes and reads back the
// same and needs no second repair.
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "progress/Config.h"
#include "progress/ProgressData.h"
#include "progress/ProgressRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ProgressData::ReadResult read = ProgressData::FromJson(text);
  ProgressData& d = read.data;
  ProgressRanges::Repair(d);
  FUZZ_CHECK(d.currentLevel >= 1 && d.currentLevel <= Config::TOTAL_LEVELS);
  FUZZ_CHECK(d.level_multiplier >= 0 && d.level_multiplier <= ProgressRanges::MAX_LEVEL_MULTIPLIER);
  FUZZ_CHECK(d.selectedFiler >= 1 && d.selectedFiler <= FILING_COUNT);
  FUZZ_CHECK(d.selectedSticker >= 1 && d.selectedSticker <= STICKER_COUNT);
  FUZZ_CHECK(d.selectedMachine >= 1 && d.selectedMachine <= MACHINE_COUNT);
  FUZZ_CHECK(d.currency >= 0 && d.currentVipLevel >= 0);
  FUZZ_CHECK(d.unlocked_filers.size() <= ProgressRanges::MAX_TOOL_LIST || d.unlocked_filers.size() <= FILING_COUNT);
  ProgressData again = d;
  FUZZ_CHECK(ProgressRanges::Repair(again).empty());
  const auto reread = ProgressData::FromJson(d.ToJson());
  FUZZ_CHECK(!reread.damaged());
  FUZZ_CHECK(reread.data == d);
  return 0;
}
