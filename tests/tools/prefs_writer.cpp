// Keeps rewriting a preferences store until it is killed; the durability test kills it at random
// moments and checks that the store always holds a complete state.
//
// Step k writes, in this order: "n" = k, "a" = 2k, "f" = k / 4, "b" = PrefsPayload(k). A store
// read at any moment must show step k with a prefix of these keys already at k and the rest still
// at k - 1. A restarted writer redoes the step the store shows, so the rule holds across runs.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Preferences.h"

std::string PrefsPayload(int k) {
  std::string text;
  // Long enough that a write spans many disk blocks, so a torn write would show.
  while (text.size() < 64 * 1024) text += std::to_string(k) + "-\xC3\xA9-";
  return text;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer STORE_FILE\n");
    return 2;
  }
  eng::Preferences prefs{std::filesystem::path(argv[1])};
  if (prefs.damagedCopy()) return 3;
  for (int k = std::max(1, prefs.GetInt("n", 0));; ++k) {
    prefs.SetInt("n", k);
    prefs.SetInt("a", 2 * k);
    prefs.SetFloat("f", static_cast<float>(k) / 4.0f);
    prefs.SetString("b", PrefsPayload(k));
    if (!prefs.lastWriteOk()) return 4;
  }
}
