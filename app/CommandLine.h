#pragma once
// The command line of the game. Kept stable: scripts, tests and bots rely on it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WindowSize {
  int width = 0;
  int height = 0;
};

struct CommandLineOptions {
  bool headless = false;
  std::string dataDir;             // empty: the XDG data folder
  std::optional<std::uint64_t> seed;
  std::optional<long> frames;      // run N frames at a fixed 1/60 s and exit
  std::string language;            // empty: the system locale
  std::string channel = "desktop";
  std::string screenshot;          // PNG of the last frame when --frames ends
  std::optional<int> autoplay;     // the bot plays N levels, then the game exits
  bool cheatPhases = false;        // development: every play phase's step completes itself
  std::optional<bool> spinWheel;   // --spin-wheel on|off: the prize wheel's feature flag
  std::string record;              // write the session (seed and every input event) to this file
  std::string replay;              // play a recorded session back, then exit
  bool printMemory = false;        // with --autoplay: the resident memory after every level
  bool stats = false;              // frame times per screen or phase at exit
  std::optional<double> statsEvery;  // --stats N: also every N seconds
  // Stands in for the remote value "layered_nails" (master-class customers) in the local
  // remote configuration: on = 1, off = 0; unset keeps the configured value.
  std::optional<bool> layeredNails;
  // The window's size (--window WxH) and full screen (--fullscreen) for this run, instead of
  // the placement remembered from the last one.
  std::optional<WindowSize> window;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
};

struct CommandLineResult {
  CommandLineOptions options;
  std::string error;  // one line; empty when the command line is good
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineUsage();
// "nailsalon 1.0.0": what --version prints.
std::string VersionLine();
