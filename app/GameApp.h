#pragma once
// Sets up one run of the game from the command line and drives the frame loop.
#include "app/CommandLine.h"

class GameApp {
 public:
  // Returns the process exit code.
  int Run(const CommandLineOptions& options);
};

// $XDG_DATA_HOME/nailsalon, or ~/.local/share/nailsalon.
std::string DefaultDataDir();
// The language of the system locale with its region, as in "zh_TW" ("en" when unknown).
std::string SystemLanguage();
