// Kills a process that keeps rewriting the store, many times at random moments, and checks that
// every kill leaves a complete state behind (never a torn or damaged file). Written change by
// change, the store may show a step partly done; written by the game's frames, it shows whole
// steps only, whichever setter the kill interrupted.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The same text as the writer's (tests/tools/prefs_writer.cpp).
std::string PrefsPayload(int k) {
  std::string text;
  while (text.size() < 64 * 1024) text += std::to_string(k) + "-\xC3\xA9-";
  return text;
}

fs::path WriterProgram() {
  std::error_code ec;
  fs::path here = fs::read_symlink("/proc/self/exe", ec).parent_path() / "prefs_writer";
  if (!ec && fs::exists(here)) return here;
  return fs::path(NAILSALON_BINARY_DIR) / "prefs_writer";
}

// Answers "" when the store shows a state the writer can leave behind, else what is wrong.
// `wholeSteps`: every key must be at the step "n" shows.
std::string CheckState(const eng::Preferences& prefs, bool wholeSteps) {
  if (prefs.damagedCopy()) return "the store was found damaged";
  if (!prefs.HasKey("n")) {
    for (const char* k : {"a", "f", "b"}) {
      if (prefs.HasKey(k)) return std::string("\"") + k + "\" written before \"n\"";
    }
    return {};  // killed before its first write
  }
  const int k = prefs.GetInt("n", -1);
  if (k < 1) return "n = " + std::to_string(k);
  // The keys after "n" show step k up to some point and step k - 1 after it.
  bool stillNew = true;
  auto check = [&](const char* key, bool isNew, bool isOld) -> std::string {
    if (stillNew && isNew) return {};
    if (wholeSteps) return std::string("\"") + key + "\" is not from step " + std::to_string(k) + " as \"n\" is";
    stillNew = false;
    if (isOld) return {};
    return std::string("\"") + key + "\" is neither from step " + std::to_string(k) + " nor the one before";
  };
  const bool first = k == 1;  // before step 1 the keys did not exist
  std::string err = check("a", prefs.GetInt("a", -1) == 2 * k,
                          first ? !prefs.HasKey("a") : prefs.GetInt("a", -1) == 2 * (k - 1));
  if (err.empty()) {
    err = check("f", prefs.GetFloat("f", -1.0f) == static_cast<float>(k) / 4.0f,
                first ? !prefs.HasKey("f") : prefs.GetFloat("f", -1.0f) == static_cast<float>(k - 1) / 4.0f);
  }
  if (err.empty()) {
    const std::string b = prefs.GetString("b", "<none>");
    err = check("b", b == PrefsPayload(k), first ? !prefs.HasKey("b") : b == PrefsPayload(k - 1));
  }
  return err;
}

struct WriterMode {
  const char* name;
  bool frames;  // the writer runs the game's runtime, one step per frame
};

class PreferencesDurability : public ::testing::TestWithParam<WriterMode> {};

TEST_P(PreferencesDurability, KilledWriterAlwaysLeavesACompleteState) {
  const bool frames = GetParam().frames;
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime runtime{settings};
  const fs::path writer = WriterProgram();
  ASSERT_TRUE(fs::exists(writer)) << writer;
  const fs::path dir = fs::temp_directory_path() / ("nailsalon-prefs-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  struct RemoveAtEnd {
    fs::path dir;
    ~RemoveAtEnd() { fs::remove_all(dir); }
  } cleanup{dir};
  const fs::path store = dir / (frames ? "preferences.jsonl" : "prefs.jsonl");

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  std::uniform_int_distribution<int> writesBeforeKill(1, 9);
  // Every finished write renames a new file over the store, so the store's inode changes.
  auto inode = [&store]() -> ino_t {
    struct stat st {};
    return ::stat(store.c_str(), &st) == 0 ? st.st_ino : 0;
  };

  constexpr int kKills = 200;
  int lastStep = 0;
  for (int i = 0; i < kKills; ++i) {
    std::string writerPath = writer.string(), framesFlag = "--frames";
    std::string target = frames ? dir.string() : store.string();
    std::vector<char*> argv{writerPath.data()};
    if (frames) argv.push_back(framesFlag.data());
    argv.push_back(target.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ino_t seen = inode();
    ASSERT_EQ(::posix_spawn(&pid, writerPath.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Kill at a random moment after a random number of finished writes, so the writer gets on
    // however slow the disk is today.
    const int writes = writesBeforeKill(rng);
    for (int done = 0, wait = 0; done < writes && wait < 50000; ++wait) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      if (ino_t now = inode(); now != seen) {
        seen = now;
        ++done;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status)
                                     << " (kill " << i << ")";

    eng::Preferences prefs(store);
    const std::string problem = CheckState(prefs, frames);
    ASSERT_EQ(problem, "") << "after kill " << i;
    const int step = prefs.GetInt("n", 0);
    ASSERT_GE(step, lastStep) << "the store went back in time after kill " << i;
    lastStep = step;
  }
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
  }
  EXPECT_FALSE(runtime.memoryLog().Contains(eng::LogLevel::Error, "Preferences"));
  // The kills must have landed while writing, not only before the first write.
  EXPECT_GT(lastStep, 10);
}

INSTANTIATE_TEST_SUITE_P(Writers, PreferencesDurability,
                         ::testing::Values(WriterMode{"ChangeByChange", false}, WriterMode{"FrameByFrame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
