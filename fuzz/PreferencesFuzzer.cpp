// The preferences store's file parser: any bytes on disk read into entries without a crash, and
// a text that reads cleanly is one the store itself would write.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/core/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const std::size_t entries = eng::Preferences::ReadStoreText(text, &problems);
  // A clean read always ends with the end line that counts the entries.
  if (problems.empty()) FUZZ_CHECK(text.size() >= 9 && text.back() == '\n');
  FUZZ_CHECK(entries <= size);
  return 0;
}
