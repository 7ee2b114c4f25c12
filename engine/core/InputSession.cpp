/*
 * Turns a session into JSON lines and back. The line functions each build one line of text without
 * a newline; Parse cuts a whole text into lines, gives the first one that is not blank to
 * ReadHeader and the later ones to ReadEntry, and stops at the first problem. Both readers answer
 * a problem text, empty when the line is good, and Parse puts the line number in front of it.
 * Writing and reading share the name tables, and FramesToRun gives the length of the result.
 */
#include "engine/core/InputSession.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

struct KindName {
  InputEvent::Kind kind;
  const char* name;
};
// Used both ways: NameOf looks up the text for a kind, ReadEntry the kind for a text. A kind
// without a row here would be written as "move" and so come back as a different event.
constexpr KindName kKinds[] = {
    {InputEvent::Kind::Down, "down"},       {InputEvent::Kind::Move, "move"},
    {InputEvent::Kind::Up, "up"},           {InputEvent::Kind::KeyDown, "keydown"},
    {InputEvent::Kind::KeyUp, "keyup"},     {InputEvent::Kind::Screen, "screen"},
};

struct KeyName {
  Key key;
  const char* name;
};
constexpr KeyName kKeys[] = {
    {Key::Escape, "escape"}, {Key::F11, "f11"}, {Key::Space, "space"}, {Key::Enter, "enter"}};

const char* NameOf(InputEvent::Kind kind) {
  for (const auto& k : kKinds) {
    if (k.kind == kind) return k.name;
  }
  return "move";
}

const char* NameOf(Key key) {
  for (const auto& k : kKeys) {
    if (k.key == key) return k.name;
  }
  return "escape";
}

bool IsKey(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::KeyDown || kind == InputEvent::Kind::KeyUp;
}

// A finite number within what a screen position or size can be.
std::optional<float> Coordinate(const Json& line, const char* name) {
  const auto it = line.find(name);
  if (it == line.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1.0e6) return std::nullopt;
  return static_cast<float>(v);
}

// A member's text, or "" when it is missing or not a text (value() would throw for a number).
std::string TextMember(const Json& line, const char* name) {
  const auto it = line.find(name);
  return it != line.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<long> FrameNumber(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const std::int64_t v = value.get<std::int64_t>();
  // An unsigned number too large for int64 wraps to a negative one in the conversion above, so the
  // lower bound refuses it as well.
  if (v < 0 || v > InputSession::kMaxFrames) return std::nullopt;
  return static_cast<long>(v);
}

// Reads the header line; answers a problem text or "".
std::string ReadHeader(const Json& line, InputSession::Header& h) {
  if (!line.is_object() || TextMember(line, "session") != InputSession::kMagic) {
    return "not a recorded session of this game";
  }
  if (!line.contains("version") || !line["version"].is_number_integer() ||
      line["version"].get<std::int64_t>() != InputSession::kVersion) {
    return "a session of another version";
  }
  const auto seed = line.find("seed");
  // The parser stores a whole number without a minus sign as unsigned, so the full 64-bit range
  // passes while -1 and 7.0 are refused.
  if (seed == line.end() || !seed->is_number_unsigned()) return "no seed";
  h.seed = seed->get<std::uint64_t>();
  const auto screen = line.find("screen");
  if (screen == line.end() || !screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number_integer() ||
      !(*screen)[1].is_number_integer()) {
    return "no screen size";
  }
  const std::int64_t w = (*screen)[0].get<std::int64_t>(), hgt = (*screen)[1].get<std::int64_t>();
  if (w < 1 || hgt < 1 || w > 100000 || hgt > 100000) return "a screen size out of range";
  h.screenWidth = static_cast<int>(w);
  h.screenHeight = static_cast<int>(hgt);
  // A missing member keeps the header's default and counts as good; only a member of the wrong
  // type fails. The flag lambda below does the same.
  auto text = [&](const char* name, std::string& out) {
    const auto it = line.find(name);
    if (it == line.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  auto flag = [&](const char* name, bool& out) {
    const auto it = line.find(name);
    if (it == line.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  if (!text("lang", h.language) || !text("channel", h.channel)) return "a language or channel that is not a text";
  if (!flag("fixedStep", h.fixedStep)) return "a fixedStep that is not true or false";
  if (const auto options = line.find("options"); options != line.end()) {
    if (!options->is_array() || options->size() > 64) return "options that are not a short list";
    for (const auto& o : *options) {
      if (!o.is_string()) return "an option that is not a text";
      h.options.push_back(o.get<std::string>());
    }
  }
  // Null and a missing member both mean no store, which stays distinct from a store that is an
  // empty text.
  if (const auto store = line.find("store"); store != line.end() && !store->is_null()) {
    if (!store->is_string()) return "a store that is not a text";
    h.store = store->get<std::string>();
  }
  return {};
}

// Reads one entry line; answers a problem text or "".
std::string ReadEntry(const Json& line, InputSession& out, long lastFrame) {
  if (!line.is_object()) return "not an object";
  if (line.contains("end")) {
    const auto frames = FrameNumber(line["end"]);
    // Frames count from 0, so an entry at frame 40 needs at least 41 frames: an end of 40 is
    // refused, 41 is taken. Without entries even 0 passes.
    if (!frames || (!out.entries.empty() && *frames <= lastFrame)) return "an end frame count out of range";
    out.endFrame = *frames;
    return {};
  }
  const auto f = line.find("f");
  const std::optional<long> frame = f == line.end() ? std::nullopt : FrameNumber(*f);
  if (!frame) return "no frame number, or one out of range";
  // Equal numbers pass, since several events can fall in one frame; only a step backwards is
  // refused, which keeps the entries sorted for the replayer's single forward pass.
  if (*frame < lastFrame) return "frame " + std::to_string(*frame) + " comes after frame " + std::to_string(lastFrame);
  InputSession::Entry entry;
  entry.frame = *frame;
  // Tested before the event name, so a line that has both is read as a step. Its entry.event stays
  // empty, which is how the replayer tells the two apart.
  if (line.contains("dt")) {
    const auto dt = Coordinate(line, "dt");
    if (!dt || *dt <= 0.0f || *dt > 1.0f) return "a frame step that is not between 0 and 1 s";
    entry.dt = *dt;
    out.entries.push_back(entry);
    return {};
  }
  const std::string kind = TextMember(line, "e");
  const KindName* found = nullptr;
  for (const auto& k : kKinds) {
    if (kind == k.name) found = &k;
  }
  if (!found) return "an unknown event \"" + kind.substr(0, 20) + "\"";
  InputEvent event;
  event.kind = found->kind;
  if (IsKey(event.kind)) {
    const std::string key = TextMember(line, "k");
    const KeyName* k = nullptr;
    for (const auto& candidate : kKeys) {
      if (key == candidate.name) k = &candidate;
    }
    if (!k) return "an unknown key \"" + key.substr(0, 20) + "\"";
    event.key = k->key;
  } else {
    const auto x = Coordinate(line, "x"), y = Coordinate(line, "y");
    if (!x || !y) return "no position, or one out of range";
    event.pos = {*x, *y};
    if (event.kind == InputEvent::Kind::Screen && (*x < 1.0f || *y < 1.0f)) return "a screen size below 1";
  }
  entry.event = event;
  out.entries.push_back(entry);
  return {};
}

}  // namespace

std::string InputSession::HeaderLine(const Header& h) {
  Json line = Json::object();
  line["session"] = kMagic;
  line["version"] = kVersion;
  line["seed"] = h.seed;
  line["screen"] = {h.screenWidth, h.screenHeight};
  line["lang"] = h.language;
  line["channel"] = h.channel;
  line["options"] = h.options;
  line["fixedStep"] = h.fixedStep;
  line["store"] = h.store ? Json(*h.store) : Json(nullptr);
  // An indent of -1 keeps the object on one line, and newlines inside the store's text are
  // escaped, so Parse can split at line ends. The replace handler puts a substitute character for
  // invalid UTF-8 where the default would throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string InputSession::EventLine(long frame, const InputEvent& event) {
  Json line = Json::object();
  line["f"] = frame;
  line["e"] = NameOf(event.kind);
  if (IsKey(event.kind)) {
    line["k"] = NameOf(event.key);
  } else {
    // A finite float widens to double exactly and dump writes digits that read back as the same
    // double, so Coordinate returns the recorded float unchanged.
    line["x"] = event.pos.x;
    line["y"] = event.pos.y;
  }
  return line.dump();
}

std::string InputSession::StepLine(long frame, float dt) {
  Json line = Json::object();
  line["f"] = frame;
  line["dt"] = dt;
  return line.dump();
}

std::string InputSession::EndLine(long frames) { return "{\"end\":" + std::to_string(frames) + "}"; }

std::optional<InputSession> InputSession::Parse(std::string_view text, std::string& error) {
  InputSession out;
  std::size_t pos = 0;
  int number = 0;
  bool headerRead = false;
  long lastFrame = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    const std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    // Blank lines are counted before they are skipped, so the number in an error matches the line
    // in the file.
    ++number;
    if (raw.empty()) continue;
    const Json line = Json::parse(raw.begin(), raw.end(), nullptr, /*allow_exceptions=*/false);
    std::string problem;
    if (line.is_discarded()) {
      // The last line of a killed run may be torn; everything before it still plays.
      if (nl == std::string_view::npos && headerRead) break;
      problem = "not JSON";
    } else if (!headerRead) {
      problem = ReadHeader(line, out.header);
      headerRead = true;
    } else if (out.endFrame) {
      problem = "a line after the end line";
    } else {
      problem = ReadEntry(line, out, lastFrame);
      if (problem.empty() && !out.entries.empty()) lastFrame = out.entries.back().frame;
    }
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
  }
  // Still false only when the text held nothing but blank lines, because a bad first line has
  // already returned above.
  if (!headerRead) {
    error = "the file is empty";
    return std::nullopt;
  }
  return out;
}

long InputSession::FramesToRun() const {
  if (endFrame) return *endFrame;
  // The last recorded frame has to run too: entries up to frame 40 give 41.
  return entries.empty() ? 0 : entries.back().frame + 1;
}

}  // namespace eng
