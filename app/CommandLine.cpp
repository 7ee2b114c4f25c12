#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace {

// Accepts only text that is a number from its first character to its last: "12x" leaves end at the
// x and is refused, as are empty text, a leading space or plus sign, and a value too big for T.
// Both bounds are inclusive, and out keeps its old value on failure.
template <class T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

// A language code as devices and locales write it: a language of 2 or 3 letters, then parts of
// letters and digits after '-' or '_', an optional ".encoding" and "@modifier" ("zh-Hant-TW",
// "zh_CN.UTF-8", "sr_RS@latin").
bool IsLanguageCode(const std::string& code) {
  // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
  auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  const std::size_t end = code.find_first_of(".@");
  // Without '.' or '@', end is npos and the tag is the whole code. "zh_CN.UTF-8" splits at 5 into
  // the tag "zh_CN" and the tail ".UTF-8", which is checked more loosely below.
  const std::string tag = code.substr(0, end);
  std::size_t lang = 0;
  while (lang < tag.size() && std::isalpha(static_cast<unsigned char>(tag[lang]))) ++lang;
  if (lang < 2 || lang > 3 || code.size() > 64) return false;
  for (std::size_t i = lang; i < tag.size(); ++i) {
    const bool separator = tag[i] == '-' || tag[i] == '_';
    // A separator needs a letter or digit right after it, which refuses both "en-" and "en--US".
    if (separator && (i + 1 == tag.size() || !alnum(tag[i + 1]))) return false;
    if (!separator && !alnum(tag[i])) return false;
  }
  for (std::size_t i = tag.size(); i < code.size(); ++i) {
    const char c = code[i];
    if (!alnum(c) && c != '-' && c != '_' && c != '.' && c != '@') return false;
  }
  // Something must follow the first '.' or '@': "en." has end 2 and size 3, so 3 < 3 fails.
  return end == std::string::npos || end + 1 < code.size();
}

// "WxH" with both sides in whole pixels a window can have.
bool ParseWindowSize(const std::string& text, WindowSize& out) {
  constexpr int kMinSide = 64, kMaxSide = 16384;
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseNumber<int>(text.substr(0, x), out.width, kMinSide, kMaxSide) &&
         ParseNumber<int>(text.substr(x + 1), out.height, kMinSide, kMaxSide);
}

}  // namespace

#ifndef NAILSALON_VERSION
#define NAILSALON_VERSION "unknown"
#endif

std::string VersionLine() { return std::string("nailsalon ") + NAILSALON_VERSION; }

const char* CommandLineUsage() {
  return "Usage: nailsalon [options]\n"
         "  --headless          run without a window, sound device or GL (fixed 1/60 s frames)\n"
         "  --data-dir DIR      folder of saved progress, logs and snapshots\n"
         "                      (default: $XDG_DATA_HOME/nailsalon or ~/.local/share/nailsalon)\n"
         "  --seed N            seed of the random numbers (default: from the clock)\n"
         "  --frames N          run N frames of 1/60 s, then exit\n"
         "  --window WxH        open the window at this size (for example 540x960) instead of\n"
         "                      the size and place remembered from the last run\n"
         "  --fullscreen        open the window full screen (F11 switches back and forth)\n"
         "  --screenshot FILE   with --frames: write the last frame as PNG\n"
         "  --lang CODE         language: en, ja, zh (zh-CN, zh-Hans), ru; any case; others and\n"
         "                      Traditional Chinese (zh-TW, zh-Hant) read English\n"
         "                      (default: the system locale)\n"
         "  --channel NAME      distribution channel name (default: desktop)\n"
         "  --autoplay N        the player bot plays N levels from the saved progress through\n"
         "                      touches on screen, prints one line per level, then exits\n"
         "                      (non-zero, saying where, when it cannot finish a level)\n"
         "  --layered-nails on|off  master-class (layered-nail) customers come, as the remote\n"
         "                      value \"layered_nails\" = 1 would have it (off: = 0)\n"
         "  --cheat-phases      cheat for development and testing: each play phase's step\n"
         "                      reports itself complete at once\n"
         "  --spin-wheel on|off the prize wheel after every fourth level (default: off);\n"
         "                      sets the remote-config value \"spin_wheel\" of this run\n"
         "  --record FILE       write the session to FILE as JSON lines: the seed, the saved\n"
         "                      progress it starts from and every touch, drag and key with its\n"
         "                      frame number (window or bot); a bug report is such a file\n"
         "  --replay FILE       play a recorded session back (headless or in the window) from\n"
         "                      the same progress, seed and language; ends on the same frame\n"
         "  --print-memory      with --autoplay or --replay: print the resident memory after every level\n"
         "  --stats [N]         at exit (and every N seconds) print per screen or phase the\n"
         "                      frames, median and 95th percentile frame time, draw calls,\n"
         "                      texture uploads and the peak memory (F3 in the window shows\n"
         "                      the same live)\n"
         "  --version           print the version and exit\n"
         "  --help              show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  auto& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--window") {
      WindowSize size;
      if (!value(v)) return r;
      if (!ParseWindowSize(v, size)) {
        r.error = "--window needs a size WxH of 64 to 16384 pixels a side (for example 540x960), not '" + v + "'";
        return r;
      }
      o.window = size;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--lang") {
      if (!value(o.language)) return r;
      if (!IsLanguageCode(o.language)) {
        r.error = "--lang needs a language code such as en, ja, zh-CN, zh-TW or ru, not '" + o.language + "'";
        return r;
      }
    } else if (a == "--channel") {
      if (!value(o.channel)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return r;
      if (!ParseNumber<std::uint64_t>(v, n, 0, std::numeric_limits<std::uint64_t>::max())) {
        r.error = "--seed needs a whole number, not '" + v + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--record") {
      if (!value(o.record)) return r;
    } else if (a == "--replay") {
      if (!value(o.replay)) return r;
    } else if (a == "--print-memory") {
      o.printMemory = true;
    } else if (a == "--stats") {
      o.stats = true;
      // The period is optional: a following number is it, anything else is the next option.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        double every = 0;
        if (!ParseNumber<double>(args[i + 1], every, 0.1, 86400.0)) {
          r.error = "--stats takes a number of seconds from 0.1 to 86400, not '" + args[i + 1] + "'";
          return r;
        }
        o.statsEvery = every;
        ++i;
      }
    } else if (a == "--layered-nails") {
      if (!value(v)) return r;
      if (v != "on" && v != "off") {
        r.error = "--layered-nails needs on or off, not '" + v + "'";
        return r;
      }
      o.layeredNails = v == "on";
    } else if (a == "--cheat-phases") {
      o.cheatPhases = true;
    } else if (a == "--spin-wheel") {
      if (!value(v)) return r;
      if (v != "on" && v != "off") {
        r.error = "--spin-wheel needs on or off, not '" + v + "'";
        return r;
      }
      o.spinWheel = v == "on";
    } else if (a == "--autoplay") {
      int n = 0;
      if (!value(v)) return r;
      if (!ParseNumber<int>(v, n, 0, 100000)) {
        r.error = "--autoplay needs a whole number of levels (0 or more), not '" + v + "'";
        return r;
      }
      o.autoplay = n;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return r;
      if (!ParseNumber<long>(v, n, 0, std::numeric_limits<long>::max())) {
        r.error = "--frames needs a whole number of frames (0 or more), not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else {
      r.error = "unknown option '" + a + "' (try --help)";
      return r;
    }
  }
  if (o.dataDir.empty() == false && o.dataDir.find('\0') != std::string::npos) r.error = "bad --data-dir";
  if (!o.screenshot.empty() && !o.frames && o.replay.empty()) r.error = "--screenshot needs --frames N or --replay FILE";
  if (!o.replay.empty() && (o.autoplay || !o.record.empty() || o.seed || o.cheatPhases || !o.language.empty())) {
    r.error = "--replay takes the seed, language and input from its file: no --autoplay, --record, --seed, --lang or --cheat-phases";
  }
  return r;
}
