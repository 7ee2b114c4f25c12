#include "app/RecordedSession.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

namespace {

// The switch of a recorded session that plays with the phase cheat.
constexpr const char* kCheatPhasesOption = "--cheat-phases";

}  // namespace

std::filesystem::path StoreFile(const std::filesystem::path& dataDir) { return dataDir / "preferences.jsonl"; }

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<eng::InputSession> LoadSession(const std::string& file) {
  constexpr std::uintmax_t kMaxSessionBytes = 1024u * 1024u * 1024u;
  std::optional<std::string> text = ReadWholeFile(file, kMaxSessionBytes);
  if (!text) {
    std::cerr << "nailsalon: cannot read the recorded session " << file << " (missing, unreadable or over 1 GiB)\n";
    return std::nullopt;
  }
  std::string error;
  std::optional<eng::InputSession> session = eng::InputSession::Parse(*text, error);
  if (!session) std::cerr << "nailsalon: " << file << " is not a session that can be replayed: " << error << '\n';
  return session;
}

void PlaceRecordedStore(const eng::InputSession& session, const std::filesystem::path& dataDir) {
  const std::filesystem::path store = StoreFile(dataDir);
  std::error_code ec;
  const bool exists = std::filesystem::exists(store, ec);
  const std::optional<std::string> recorded = session.header.store;
  if (!exists && recorded) {
    std::ofstream out(store, std::ios::binary);
    out << *recorded;
    if (!out) std::cerr << "nailsalon: cannot write the recorded progress into " << store << "; the replay may differ\n";
    return;
  }
  if (exists && ReadWholeFile(store, eng::InputSession::kMaxStoreBytes) != recorded) {
    std::cerr << "nailsalon: " << dataDir << " holds progress of its own, which the replay keeps and starts from; "
              << "replay into an empty --data-dir to start where the recording did\n";
  }
}

void TakeRecordedSettings(const eng::InputSession::Header& header, CommandLineOptions& options) {
  options.seed = header.seed;
  options.language = header.language;
  options.channel = header.channel;
  for (const std::string& o : header.options) {
    if (o == kCheatPhasesOption) options.cheatPhases = true;
    else std::cerr << "nailsalon: the recorded session names an unknown option '" << o << "'; ignored\n";
  }
}

eng::InputSession::Header RecordingHeader(const eng::RuntimeSettings& settings, const eng::Input& input, bool cheatPhases,
                                          bool fixedStep, const std::optional<std::string>& storeAtStart) {
  eng::InputSession::Header header;
  header.seed = settings.seed;
  header.screenWidth = input.screenWidth();
  header.screenHeight = input.screenHeight();
  header.language = settings.language;
  header.channel = settings.channel;
  if (cheatPhases) header.options.push_back(kCheatPhasesOption);
  header.fixedStep = fixedStep;
  header.store = storeAtStart;
  return header;
}
