#pragma once
// The files behind --record and --replay: the recorded session and the saved progress a
// recording starts from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/InputSession.h"

namespace eng {
class Input;
struct RuntimeSettings;
}  // namespace eng

// The preferences store of a data folder (where the engine's runtime keeps it).
std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

// The whole file, or nothing when it is missing, unreadable or over maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Reads a recorded session; on failure says why on stderr and answers nothing.
std::optional<eng::InputSession> LoadSession(const std::string& file);

// A replay starts from the progress its recording started from. It is put into a data folder
// that has no progress yet; a folder with progress of its own is never overwritten.
void PlaceRecordedStore(const eng::InputSession& session, const std::filesystem::path& dataDir);

// A replay plays with the seed, language, channel and switches of its recording.
void TakeRecordedSettings(const eng::InputSession::Header& header, CommandLineOptions& options);

// What a recording writes first: the run's settings, the screen and the progress it starts from.
eng::InputSession::Header RecordingHeader(const eng::RuntimeSettings& settings, const eng::Input& input, bool cheatPhases,
                                          bool fixedStep, const std::optional<std::string>& storeAtStart);
