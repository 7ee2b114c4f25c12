// The localisation loader: any table text is read or refused with a reason, never a crash.
#include <string>

#include "FuzzInput.h"
#include "framework/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LocalizationData table;
  std::string error;
  const bool read = LocalizationData::Parse(text, table, error);
  FUZZ_CHECK(read == error.empty());
  if (!read) FUZZ_CHECK(table.items.empty() || !error.empty());
  return 0;
}
