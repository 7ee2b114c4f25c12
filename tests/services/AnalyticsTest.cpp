// The analytics facade: the mission bracket, the "missionID" rule, the local event log and the
// error reporting of GAManager.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "services/GAManager.h"
#include "services/LocalAnalyticsSink.h"
#include "services/ZephAnalyticsManager.h"
#include "ServicesTestSupport.h"

namespace {

// Drives the static analytics facade inside short-lived runtimes and reads back what it recorded.
// An open mission is kept as a flag in the preferences, so it outlives a restart when there is a
// data folder, while the last mission id lives only as long as the run. Events go to a sink, by
// default a local one that appends lines to a file or keeps them in memory. Recorded() reads that
// local sink and must not be used once another kind of sink is set, because localSink() is then
// null. GAManager is tested as a source of events made from logged errors.
std::vector<AnalyticsRecord> Recorded() { return ZephAnalyticsManager::localSink()->Records(); }

// One row of the truth table: is a mission open, does the caller send the key, and does the key
// reach the record.
struct MissionIdCase {
  const char* name;
  bool missionActive;
  bool sendMissionId;
  bool expectMissionId;
};

class MissionIdRemovalTest : public ::testing::TestWithParam<MissionIdCase> {};

TEST_P(MissionIdRemovalTest, KeyIsDroppedOnlyWhileAMissionIsActive) {
  const auto& c = GetParam();
  // The runtime comes first because the mission flag is stored in its preferences.
  eng::Runtime rt(QuietSettings());
  ZephAnalyticsManager::setMissionActive(c.missionActive);
  EventParams params{{"awardType", "coins"}};
  // Put between two other keys, so that removing it also shows whether its neighbours survive.
  if (c.sendMissionId) params.Set("missionID", 12);
  params.Set("amount", 50);

  ZephAnalyticsManager::LogCustomEvent("reward_claimed", params);

  auto records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].params.Contains("missionID"), c.expectMissionId);
  EXPECT_TRUE(records[0].params.Contains("awardType"));
  EXPECT_TRUE(records[0].params.Contains("amount"));
  if (c.expectMissionId) {
    EXPECT_EQ(*records[0].params.Find("missionID"), EventValue(12));
  }
}

// All four combinations of the two inputs. The key is kept in just one of them, when it is sent
// and no mission is open.
INSTANTIATE_TEST_SUITE_P(Table, MissionIdRemovalTest,
                         ::testing::Values(MissionIdCase{"ActiveWithId", true, true, false},
                                           MissionIdCase{"InactiveWithId", false, true, true},
                                           MissionIdCase{"ActiveWithoutId", true, false, false},
                                           MissionIdCase{"InactiveWithoutId", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionBracket, StartSetsTheFlagAndIdAndEveryEndClearsIt) {
  eng::Runtime rt(QuietSettings());
  EXPECT_EQ(ZephAnalyticsManager::lastMissionId(), -1);
  EXPECT_FALSE(ZephAnalyticsManager::isMissionActive());

  using End = void (*)(const EventParams&);
  // The three ways to end a mission share one signature, so a single loop puts each through the
  // same start and end.
  for (End end : {&ZephAnalyticsManager::MissionCompleted, &ZephAnalyticsManager::MissionFailed,
                  &ZephAnalyticsManager::MissionAbandoned}) {
    ZephAnalyticsManager::MissionStarted(4, EventParams{{"lastMissionID", 3}});
    EXPECT_TRUE(ZephAnalyticsManager::isMissionActive());
    // The default of -1 tells a missing preference from a stored 0, which matters for the check
    // after the end.
    EXPECT_EQ(rt.prefs().GetInt("IS_MISSION_STARTED", -1), 1);
    end(EventParams{});
    EXPECT_FALSE(ZephAnalyticsManager::isMissionActive());
    EXPECT_EQ(rt.prefs().GetInt("IS_MISSION_STARTED", -1), 0);
  }
  // Ending a mission clears the flag but not the id, so the 4 from the last start is still there.
  EXPECT_EQ(ZephAnalyticsManager::lastMissionId(), 4);
}

TEST(MissionBracket, AnyNonZeroStoredFlagCountsAsActive) {
  eng::Runtime rt(QuietSettings());
  // No start writes a 7; it shows that the flag is read as "not zero" rather than "equal to 1".
  rt.prefs().SetInt("IS_MISSION_STARTED", 7);
  EXPECT_TRUE(ZephAnalyticsManager::isMissionActive());
}

// A level left by quitting keeps its mission open in the next run until a level completes.
TEST(MissionBracket, FlagSurvivesARestartUntilTheNextCompletion) {
  ScratchDir dir;
  {
    // Each run sits in its own block, so that its runtime is gone before the next one opens the
    // same folder.
    eng::Runtime first(QuietSettings(dir.path()));
    ZephAnalyticsManager::MissionStarted(9, EventParams{{"missionID", 9}});
  }
  {
    eng::Runtime second(QuietSettings(dir.path()));
    EXPECT_TRUE(ZephAnalyticsManager::isMissionActive());
    EXPECT_EQ(ZephAnalyticsManager::lastMissionId(), -1);  // the id itself is not kept
    // No mission was started in this run. The key is dropped all the same, because the flag read
    // from the folder still says one is open.
    ZephAnalyticsManager::LogCustomEvent("tool_used", EventParams{{"missionID", 9}, {"tool", "file"}});
    ZephAnalyticsManager::MissionCompleted(EventParams{});
  }
  eng::Runtime third(QuietSettings(dir.path()));
  EXPECT_FALSE(ZephAnalyticsManager::isMissionActive());

  // Both runs appended to one event log.
  auto records = LocalAnalyticsSink::ReadFile(dir.path() / "analytics.jsonl");
  // The third run logs nothing, so the file holds one record of the first run and two of the
  // second.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].type, "mission_started");
  EXPECT_EQ(records[0].missionId, 9);
  EXPECT_EQ(records[1].name, "tool_used");
  EXPECT_FALSE(records[1].params.Contains("missionID"));
  EXPECT_EQ(records[2].type, "mission_completed");
}

TEST(AnalyticsLog, EveryEventIsOneJsonLineWithItsParameters) {
  ScratchDir dir;
  eng::Runtime rt(QuietSettings(dir.path()));
  // Moves the clock off zero, so that the recorded time below proves something.
  rt.RunSeconds(1.0f);
  ZephAnalyticsManager::LogCustomEvent("app_open");
  ZephAnalyticsManager::LogCustomEvent(
      "spin", EventParams{{"awardName", "coins"}, {"amount", 120}, {"nested", EventParams{{"a", EventArray{1, "b"}}}}});

  // Opened while the runtime is still alive, so a line has to be in the file as soon as the log
  // call returns.
  std::ifstream in(dir.path() / "analytics.jsonl");
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, extra));
  EXPECT_EQ(first.find("\"params\""), std::string::npos);  // sent without a map
  // Compared as text to fix the key order and the plain number 120. The console line checked at
  // the end writes the same amount in quotes.
  EXPECT_NE(second.find(R"("params":{"awardName":"coins","amount":120,"nested":{"a":[1,"b"]}})"), std::string::npos)
      << second;

  auto records = Recorded();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "app_open");
  EXPECT_FALSE(records[0].hasParams);
  EXPECT_NEAR(records[0].time, 1.0, 0.05);
  // The nested map and the mixed array have to come back equal, with numbers still numbers.
  EXPECT_EQ(records[1].params, (EventParams{{"awardName", "coins"}, {"amount", 120},
                                            {"nested", EventParams{{"a", EventArray{1, "b"}}}}}));
  EXPECT_TRUE(rt.memoryLog().Contains(R"(Analytics: spin { "awardName": "coins", "amount": "120")"));
}

TEST(AnalyticsLog, WithoutADataFolderEventsStayInMemory) {
  eng::Runtime rt(QuietSettings());
  ZephAnalyticsManager::LogCustomEvent("a");
  ZephAnalyticsManager::MissionStarted(1, EventParams{});
  // An empty path is how the sink shows that it has no file, yet both events can be read back.
  EXPECT_TRUE(ZephAnalyticsManager::localSink()->file().empty());
  EXPECT_EQ(Recorded().size(), 2u);
}

TEST(AnalyticsLog, DamagedLinesAreSkippedWhenReading) {
  ScratchDir dir;
  {
    // Written and closed before the runtime starts, like a file left by an earlier run. After the
    // good first line come a cut-off line, valid JSON whose time is text, and an empty line.
    std::ofstream out(dir.path() / "analytics.jsonl");
    out << R"({"time":0,"type":"custom","event":"before"})" << "\n"
        << R"({"time":1,"type":"cus)" << "\n"  // torn by a crash
        << R"({"time":"late","type":"custom"})" << "\n"
        << "\n";
  }
  eng::Runtime rt(QuietSettings(dir.path()));
  ZephAnalyticsManager::LogCustomEvent("after");
  auto records = Recorded();
  // Reading goes on after the bad lines, so the event appended in this run is still found behind
  // them.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "before");
  EXPECT_EQ(records[1].name, "after");
  // The cut-off entry is the second line of the file, so the lines are counted from 1.
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "damaged line 2"));
}

TEST(AnalyticsLog, ASinkCanBeReplaced) {
  struct Counting : AnalyticsSink {
    std::vector<AnalyticsRecord> seen;
    void Record(const AnalyticsRecord& r) override { seen.push_back(r); }
  };
  eng::Runtime rt(QuietSettings());
  // Held by the test as well, so that the records can be looked at after the sink is handed over.
  auto sink = std::make_shared<Counting>();
  ZephAnalyticsManager::SetSink(sink);
  ZephAnalyticsManager::LogCustomEvent("x", EventParams{{"k", "v"}});
  ASSERT_EQ(sink->seen.size(), 1u);
  EXPECT_EQ(sink->seen[0].name, "x");
  EXPECT_EQ(ZephAnalyticsManager::localSink(), nullptr);
}

TEST(GAManagerTest, ReportsErrorsAndExceptionsFromItsFirstFrameOn) {
  eng::Runtime rt(QuietSettings());
  auto* object = rt.scene().CreateObject("GAManager");
  auto* ga = object->AddComponent<GAManager>();
  // Logged before the component has had a frame, so it must be absent from the messages compared
  // below.
  eng::Debug::LogError("before the first frame");
  rt.RunFrames(1);
  EXPECT_TRUE(ga->initialized());

  // Plain lines and warnings must leave no event; the error and the exception give one each, in
  // the order they were logged.
  eng::Debug::Log("plain line");
  eng::Debug::LogWarning("warning line");
  eng::Debug::LogError("texture missing");
  eng::Debug::LogException("bad cast");
  rt.RunFrames(1);

  std::vector<std::string> messages;
  for (const auto& r : Recorded()) {
    EXPECT_EQ(r.type, "design");
    EXPECT_EQ(r.name, "Exception");
    messages.push_back(r.params.Find("message")->Text());
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"texture missing", "bad cast"}));

  eng::Destroy(object);
  // Runs a frame between the destruction and the next error. The count staying at 2 shows that the
  // component no longer listens.
  rt.RunFrames(1);
  eng::Debug::LogError("after destruction");
  rt.RunFrames(1);
  EXPECT_EQ(Recorded().size(), 2u);
}

}  // namespace
