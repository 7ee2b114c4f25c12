// Keeps rewriting a preferences store until it is killed; the durability test kills it at random
// moments and checks that the store always holds a complete state.
//
// Step k sets, in this order: "n" = k, "a" = 2k, "f" = k / 4, "b" = PrefsPayload(k).
//   prefs_writer STORE_FILE       every change is written at once: a store read at any moment
//                                 shows step k with a prefix of these keys at k, the rest at k - 1.
//   prefs_writer --frames DIR     the game's runtime on the data folder DIR, one step per frame:
//                                 the store shows every key of one step, never a mix of two.
// A restarted writer redoes the step the store shows, so the rules hold across runs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"

std::string PrefsPayload(int k) {
  std::string text;
  // Long enough that a write spans many disk blocks, so a torn write would show.
  while (text.size() < 64 * 1024) text += std::to_string(k) + "-\xC3\xA9-";
  return text;
}

template <class SetStep>
int WriteSteps(eng::Preferences& prefs, SetStep&& endOfStep) {
  for (int k = std::max(1, prefs.GetInt("n", 0));; ++k) {
    prefs.SetInt("n", k);
    prefs.SetInt("a", 2 * k);
    prefs.SetFloat("f", static_cast<float>(k) / 4.0f);
    prefs.SetString("b", PrefsPayload(k));
    endOfStep();
    if (!prefs.lastWriteOk()) return 4;
  }
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--frames") {
    eng::RuntimeSettings settings;
    settings.dataDir = args[1];
    settings.logToStderr = false;
    eng::Runtime runtime(settings);
    if (runtime.prefs().damagedCopy()) return 3;
    return WriteSteps(runtime.prefs(), [&] { runtime.Frame(1.0f / 60.0f); });
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: prefs_writer STORE_FILE | prefs_writer --frames DATA_DIR\n");
    return 2;
  }
  eng::Preferences prefs{std::filesystem::path(args[0])};
  if (prefs.damagedCopy()) return 3;
  return WriteSteps(prefs, [] {});
}
