// The saved-record loader: whatever text lies under the record's key, loading it never crashes,
// leaves every member in range, and stores a record that reads back the same.
#include <string>

#include "FuzzInput.h"
#include "engine/core/Runtime.h"
#include "progress/Config.h"
#include "progress/Progress.h"
#include "progress/ProgressRanges.h"

namespace {

eng::Runtime& QuietRuntime() {
  static eng::Runtime* runtime = [] {
    eng::RuntimeSettings settings;
    settings.logToStderr = false;
    return new eng::Runtime(settings);  // lives for the whole fuzzing run
  }();
  return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::Runtime& runtime = QuietRuntime();
  runtime.memoryLog().Clear();
  runtime.prefs().DeleteAll();
  runtime.prefs().SetString(Progress::PROGRESS_KEY, std::string(reinterpret_cast<const char*>(data), size));
  Progress progress;
  const ProgressData& d = progress.Data();
  FUZZ_CHECK(d.currentLevel >= 1 && d.currentLevel <= Config::TOTAL_LEVELS);
  FUZZ_CHECK(d.level_multiplier >= 0 && d.level_multiplier <= ProgressRanges::MAX_LEVEL_MULTIPLIER);
  FUZZ_CHECK(d.selectedFiler >= 1 && d.selectedFiler <= FILING_COUNT);
  FUZZ_CHECK(d.selectedSticker >= 1 && d.selectedSticker <= STICKER_COUNT);
  FUZZ_CHECK(d.selectedMachine >= 1 && d.selectedMachine <= MACHINE_COUNT);
  FUZZ_CHECK(progress.GlobalLevel() >= 1);
  FUZZ_CHECK(progress.GetInstaLikes() >= 300);
  // What was stored is a sound record of the same values.
  const auto reread = ProgressData::FromJson(runtime.prefs().GetString(Progress::PROGRESS_KEY));
  FUZZ_CHECK(!reread.damaged());
  FUZZ_CHECK(reread.data == d);
  return 0;
}
