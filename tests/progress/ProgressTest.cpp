// The progress store: defaults, the stored record, setters with their saves and events, queries.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/Config.h"
#include "progress/Progress.h"
#include "ProgressTestSupport.h"

using progress_test::MakeRuntime;
using progress_test::StoredRecord;
using Json = nlohmann::ordered_json;

// --- Defaults and the stored record ---

TEST(ProgressRecord, NewPlayerDefaults) {
  // With no record passed in, this is a first start. The runtime has to exist before
  // Progress::Instance() is called, since that call loads the record from the runtime's
  // preferences.
  auto runtime = MakeRuntime();
  const Progress& p = Progress::Instance();
  EXPECT_EQ(p.Currency(), 10);
  EXPECT_EQ(p.CurrentLevel(), 1);
  EXPECT_EQ(p.LevelMultiplier(), 0);
  EXPECT_EQ(p.CurrentMilestone(), 1);
  EXPECT_TRUE(p.SoundStatus());
  EXPECT_TRUE(p.SFXStatus());
  EXPECT_FALSE(p.HapticsStatus());
  EXPECT_EQ(p.MarblePaintProgress(), 1);
  EXPECT_EQ(p.InteriorLevel(), 1);
  EXPECT_EQ(p.WallLevel(), 1);
  EXPECT_EQ(p.FloorLevel(), 1);
  EXPECT_EQ(p.SelectedFiler(), 1);
  EXPECT_EQ(p.SelectedSticker(), 1);
  EXPECT_EQ(p.SelectedMachine(), 1);
  EXPECT_TRUE(p.UnlockedFilers().empty());
  // SelectedNailShape and SelectedPowder are read as plain fields and have no entry among the 33
  // stored names checked in the next test.
  EXPECT_EQ(p.SelectedNailShape, NailShape::Oval);
  EXPECT_EQ(p.SelectedPowder, Powder::Peach);
  // Comparing the whole struct also covers the members that have no check of their own above, such
  // as the VIP and layered nail flags.
  EXPECT_EQ(p.Data(), ProgressData{});
  // A missing record is an ordinary start and not damage, so no error line may mention Progress.
  EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "Progress"));
  // The new player's full record is on the device from the first use on.
  EXPECT_EQ(runtime->prefs().GetString(Progress::PROGRESS_KEY), ProgressData{}.ToJson());
  // The count matches the list of names in the next test. A member added to the record changes
  // both.
  EXPECT_EQ(StoredRecord(*runtime).size(), 33u);
}

TEST(ProgressRecord, StoredMembersInRecordOrderWithTheirJsonTypes) {
  auto runtime = MakeRuntime();
  // Setting the currency to the value it already has sends the record through a setter's save
  // while leaving the defaults in place, so the value checks at the end still hold.
  Progress::Instance().SetCurrency(10);
  const Json stored = StoredRecord(*runtime);
  std::vector<std::string> names;
  // Json is ordered_json here, which keeps members in the order they were written. Plain
  // nlohmann::json sorts its keys, so the names would come out alphabetically and say nothing
  // about the record's order.
  for (const auto& [name, value] : stored.items()) names.push_back(name);
  const std::vector<std::string> expected = {
      "currency", "currentMiniLevel", "currentLevel", "level_multiplier", "last_levelof_character_spawn",
      "currentVipLevel", "currentLayeredNailLevel", "interiorLevel", "wallLevel", "floorLevel",
      "filerLevel", "stickerLevel", "machineLevel", "selectedFiler", "selectedSticker", "selectedMachine",
      "unlocked_filers", "unlocked_stickers", "unlocked_machines", "isHapticsOn", "isSoundOn", "isSFXOn",
      "isVipLevel", "isVipSpawned", "isVipProgres", "isLayeredNailsLevel", "isLayeredNailsSpawned",
      "isLayeredNailsProgres", "isStencilStep", "isAccessoriesStep", "marble_paint_progress",
      "is_marbleAvailable", "selected_level_in_poslishing"};
  EXPECT_EQ(names, expected);
  // The type needs its own check because nlohmann compares numbers by value: a stored 10.0 would
  // also equal 10.
  EXPECT_TRUE(stored["currency"].is_number_integer());
  EXPECT_TRUE(stored["isSoundOn"].is_boolean());
  EXPECT_TRUE(stored["unlocked_filers"].is_array());
  EXPECT_EQ(stored["currency"], 10);
  EXPECT_EQ(stored["isSoundOn"], true);
  EXPECT_EQ(stored["marble_paint_progress"], 1);
}

TEST(ProgressRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // The record mixes known members in an unusual order with an unknown one that holds a nested
  // object and list. currentLevel comes after the unknown member, so reading 12 below shows that
  // loading carried on past it.
  auto runtime = MakeRuntime(R"({"currency": 55, "isHapticsOn": true, "unlocked_stickers": [1, 4],
                                 "someFutureFeature": {"a": [1, 2]}, "currentLevel": 12})");
  const Progress& p = Progress::Instance();
  EXPECT_EQ(p.Currency(), 55);
  EXPECT_TRUE(p.HapticsStatus());
  EXPECT_EQ(p.UnlockedStickers(), (std::vector<int>{1, 4}));
  EXPECT_EQ(p.CurrentLevel(), 12);
  // wallLevel and isSoundOn are absent from the record, so they keep the defaults 1 and true.
  EXPECT_EQ(p.WallLevel(), 1);
  EXPECT_TRUE(p.SoundStatus());
  // Missing and unknown members do not count as damage: no error line is written and no copy is
  // kept under the damaged key.
  EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "Progress"));
  EXPECT_FALSE(runtime->prefs().HasKey(Progress::DAMAGED_PROGRESS_KEY));
}

// Every member survives a save and a load in a later run (a real data folder on disk).
TEST(ProgressRecord, RoundTripThroughTheDataFolder) {
  // The process id keeps test processes running at the same time out of each other's folders. The
  // folder is still cleared first, because an id can be reused and an old store would then be
  // loaded.
  const auto dir = std::filesystem::temp_directory_path() / ("progress_roundtrip_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ProgressData written;
  {
    auto settings = progress_test::QuietSettings();
    settings.dataDir = dir;
    // No frame is run in this block, so the record reaches the disk when this runtime is destroyed
    // at the closing brace. The second runtime must not start before that.
    eng::Runtime runtime(settings);
    Progress& p = Progress::Instance();
    // The values are chosen to differ from the defaults, for example 1234 against 10 and sound off
    // against on. A member lost on the way would load as its default and break the comparison.
    p.SetCurrency(1234);
    p.SetCurrentMiniLevel(77);
    p.SetCurrentLevel(42);
    p.SetLevelMultiplier(2);
    p.SetLastLevelOfCharacterSpawn(41);
    p.SetCurrentVipLevel(9);
    p.SetCurrentLayeredNailLevel(3);
    p.SetInteriorLevel(4);
    p.SetWallLevel(3);
    p.SetFloorLevel(2);
    p.SetFilerLevel(5);
    p.SetStickerLevel(6);
    p.SetMachineLevel(7);
    p.SetSelectedFiler(8);
    p.SetSelectedSticker(9);
    p.SetSelectedMachine(7);
    // List changes do not save by themselves; they reach the store with the next save, here the
    // one made by SetHapticsStatus below. Moved to the end of this block, the three lists would
    // need an explicit Save(). The repeated 2 checks that duplicates are kept.
    p.UnlockedFilers() = {1, 2, 2};
    p.SetUnlockedStickers({1, 9});
    p.SetUnlockedMachines({3});
    p.SetHapticsStatus(true);
    p.SetSoundStatus(false);
    p.SetSFXStatus(false);
    p.SetIS_VIP_LEVEL(true);
    p.SetIS_VIP_SPAWNED(true);
    p.SetIS_VIP_PROGRESS(true);
    p.SetIS_LayeredNails_LEVEL(true);
    p.SetIS_LayeredNails_SPAWNED(true);
    p.SetIS_LayeredNails_PROGRESS(true);
    p.SetIsStencilStep(true);
    p.SetIsAccessoriesStep(true);
    p.SetMarblePaintProgress(4);
    p.SetIsMarbleAvailable(true);
    p.SetSelectedLevelInPolishing(3);
    // The data is copied to a variable outside the block, so the later run is compared with what
    // this run held in memory and not with what it wrote.
    written = p.Data();
  }
  {
    auto settings = progress_test::QuietSettings();
    settings.dataDir = dir;
    eng::Runtime runtime(settings);
    // This is the first use of Progress in the second run, so the data comes from the file in the
    // folder.
    EXPECT_EQ(Progress::Instance().Data(), written);
    EXPECT_EQ(Progress::Instance().Data().unlocked_filers, (std::vector<int>{1, 2, 2}));
  }
  // The folder is removed after both runtimes are gone, because a runtime can still write its
  // store while it shuts down.
  std::filesystem::remove_all(dir);
}

// --- Setters: saves and events ---

namespace {

// One row of the setter table: start from storedBefore, run change once, then compare the raised
// events and one stored member.
struct SetterCase {
  const char* name;
  const char* storedBefore;  // record at start
  // The change takes the Progress as a parameter because the table is built before the runtime and
  // the instance of its row exist.
  std::function<void(Progress&)> change;
  std::vector<std::string> events;
  const char* member;  // stored member that must hold `stored` afterwards
  // Held as Json so that the type counts too: a stored 1 does not equal true.
  Json stored;
};

// The list that the handlers from Record append to. It must point to a live vector whenever an
// event can be raised, as the handlers do not check it for null.
std::vector<std::string>* gEvents = nullptr;

// Subscribes one handler to each listed event, so an event that a setter should not raise shows up
// as an extra name. Calling it twice on the same Progress would note every event twice.
void Record(Progress& p) {
  auto add = [&](eng::Event<>& event, const char* name) {
    // The name is captured by value because the handler outlives this function. The list is looked
    // up through gEvents only when the event is raised.
    event.Add([name] { gEvents->push_back(name); });
  };
  add(p.OnCurrencyChanged, "Currency");
  add(p.OnCurrentLevelChanged, "CurrentLevel");
  add(p.OnCurrentMilestoneChanged, "CurrentMilestone");
  add(p.OnSalonUpgraded, "SalonUpgraded");
  add(p.OnHapticsChanged, "Haptics");
  add(p.OnSoundChanged, "Sound");
  add(p.OnSFXChanged, "SFX");
  add(p.OnRewardEnded, "RewardEnded");
  add(p.OnToolsUpgraded, "ToolsUpgraded");
}

}  // namespace

TEST(ProgressSetters, SaveEveryChangeAndRaiseTheirEventsInOrder) {
  using V = std::vector<std::string>;
  // Currency, level and salon setters raise their event even for an unchanged value, as with wall
  // 1 to 1. Tool levels raise theirs only when they grow: sticker 1 to 1 and filer 3 to 2 are
  // saved silently. The milestone event follows the level event whenever the day differs, in
  // either direction: 3 to 4 goes from day 1 to 2, 4 to 5 stays in day 2, and 105 to 1 drops from
  // day 22 to 1. Values are stored as given, even a currency of -5.
  const SetterCase cases[] = {
      {"currency to its present value", "{}", [](Progress& p) { p.SetCurrency(10); }, V{"Currency"}, "currency", 10},
      {"currency", "{}", [](Progress& p) { p.SetCurrency(-5); }, V{"Currency"}, "currency", -5},
      {"level 3 to 4 crosses a day", R"({"currentLevel":3})", [](Progress& p) { p.SetCurrentLevel(4); },
       V{"CurrentLevel", "CurrentMilestone"}, "currentLevel", 4},
      {"level 4 to 5 stays in the day", R"({"currentLevel":4})", [](Progress& p) { p.SetCurrentLevel(5); },
       V{"CurrentLevel"}, "currentLevel", 5},
      {"level to the same value", R"({"currentLevel":4})", [](Progress& p) { p.SetCurrentLevel(4); },
       V{"CurrentLevel"}, "currentLevel", 4},
      {"wrap 105 to 1 goes back to day 1", R"({"currentLevel":105})", [](Progress& p) { p.SetCurrentLevel(1); },
       V{"CurrentLevel", "CurrentMilestone"}, "currentLevel", 1},
      {"level multiplier raises nothing", "{}", [](Progress& p) { p.SetLevelMultiplier(1); }, V{}, "level_multiplier", 1},
      {"vip level", "{}", [](Progress& p) { p.SetCurrentVipLevel(3); }, V{}, "currentVipLevel", 3},
      {"layered level", "{}", [](Progress& p) { p.SetCurrentLayeredNailLevel(2); }, V{}, "currentLayeredNailLevel", 2},
      {"mini level", "{}", [](Progress& p) { p.SetCurrentMiniLevel(8); }, V{}, "currentMiniLevel", 8},
      {"spawn level", "{}", [](Progress& p) { p.SetLastLevelOfCharacterSpawn(-1); }, V{}, "last_levelof_character_spawn", -1},
      {"interior", "{}", [](Progress& p) { p.SetInteriorLevel(2); }, V{"SalonUpgraded"}, "interiorLevel", 2},
      {"wall", "{}", [](Progress& p) { p.SetWallLevel(1); }, V{"SalonUpgraded"}, "wallLevel", 1},
      {"floor", "{}", [](Progress& p) { p.SetFloorLevel(3); }, V{"SalonUpgraded"}, "floorLevel", 3},
      {"sticker level up", "{}", [](Progress& p) { p.SetStickerLevel(2); }, V{"ToolsUpgraded"}, "stickerLevel", 2},
      {"sticker level same", "{}", [](Progress& p) { p.SetStickerLevel(1); }, V{}, "stickerLevel", 1},
      {"filer level down", R"({"filerLevel":3})", [](Progress& p) { p.SetFilerLevel(2); }, V{}, "filerLevel", 2},
      {"machine level up", "{}", [](Progress& p) { p.SetMachineLevel(4); }, V{"ToolsUpgraded"}, "machineLevel", 4},
      {"selected filer", "{}", [](Progress& p) { p.SetSelectedFiler(5); }, V{}, "selectedFiler", 5},
      {"selected sticker", "{}", [](Progress& p) { p.SetSelectedSticker(9); }, V{}, "selectedSticker", 9},
      {"selected machine", "{}", [](Progress& p) { p.SetSelectedMachine(7); }, V{}, "selectedMachine", 7},
      {"stencil step", "{}", [](Progress& p) { p.SetIsStencilStep(true); }, V{}, "isStencilStep", true},
      {"accessories step", "{}", [](Progress& p) { p.SetIsAccessoriesStep(true); }, V{}, "isAccessoriesStep", true},
      {"vip level flag", "{}", [](Progress& p) { p.SetIS_VIP_LEVEL(true); }, V{}, "isVipLevel", true},
      {"vip spawned", "{}", [](Progress& p) { p.SetIS_VIP_SPAWNED(true); }, V{}, "isVipSpawned", true},
      {"vip progress", "{}", [](Progress& p) { p.SetIS_VIP_PROGRESS(true); }, V{}, "isVipProgres", true},
      {"layered flag", "{}", [](Progress& p) { p.SetIS_LayeredNails_LEVEL(true); }, V{}, "isLayeredNailsLevel", true},
      {"layered spawned", "{}", [](Progress& p) { p.SetIS_LayeredNails_SPAWNED(true); }, V{}, "isLayeredNailsSpawned", true},
      {"layered progress", "{}", [](Progress& p) { p.SetIS_LayeredNails_PROGRESS(true); }, V{}, "isLayeredNailsProgres", true},
      {"haptics", "{}", [](Progress& p) { p.SetHapticsStatus(true); }, V{"Haptics"}, "isHapticsOn", true},
      {"sound", "{}", [](Progress& p) { p.SetSoundStatus(false); }, V{"Sound"}, "isSoundOn", false},
      {"effects", "{}", [](Progress& p) { p.SetSFXStatus(false); }, V{"SFX"}, "isSFXOn", false},
      {"marble progress", "{}", [](Progress& p) { p.SetMarblePaintProgress(0); }, V{}, "marble_paint_progress", 0},
      {"marble available", "{}", [](Progress& p) { p.SetIsMarbleAvailable(true); }, V{}, "is_marbleAvailable", true},
      {"polishing step", "{}", [](Progress& p) { p.SetSelectedLevelInPolishing(4); }, V{}, "selected_level_in_poslishing", 4},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own runtime and record. Handlers or values left over from an earlier row
    // would add names to the event list or change the starting point.
    auto runtime = MakeRuntime(std::string(c.storedBefore));
    std::vector<std::string> events;
    gEvents = &events;
    Progress& p = Progress::Instance();
    // Subscribing comes after the load and before the change, so the list holds only what the
    // setter itself raises.
    Record(p);
    c.change(p);
    EXPECT_EQ(events, c.events);
    // No frame is run in between: the setter has already put the record into the preferences by
    // the time it returns.
    EXPECT_EQ(StoredRecord(*runtime)[c.member], c.stored);
    // The vector ends with this pass of the loop, so the pointer is cleared and does not dangle.
    gEvents = nullptr;
  }
}

// Subscribers of the change events see the record already written; the tools screen sees the
// upgrade while the old level is still held.
TEST(ProgressSetters, SubscribersSeeTheWrittenRecordExceptForToolUpgrades) {
  auto runtime = MakeRuntime();
  Progress& p = Progress::Instance();
  Json storedInHandler;
  // Starts at 0, a value the sticker level does not have here, so the 1 expected later proves that
  // the handler ran.
  int levelInHandler = 0;
  p.OnCurrencyChanged.Add([&] { storedInHandler = StoredRecord(*runtime); });
  p.SetCurrency(99);
  EXPECT_EQ(storedInHandler["currency"], 99);

  p.OnCurrentMilestoneChanged.Add([&] { storedInHandler = StoredRecord(*runtime); });
  // Level 1 to 4 crosses from day 1 to day 2, which is what raises the milestone event. The copy
  // taken by the currency handler still held level 1, so reading 4 shows a fresh one.
  p.SetCurrentLevel(4);
  EXPECT_EQ(storedInHandler["currentLevel"], 4);

  p.OnToolsUpgraded.Add([&] {
    levelInHandler = p.StickerLevel();
    storedInHandler = StoredRecord(*runtime);
  });
  // The setter raises the event first and only then takes over and saves the new level. A
  // subscriber that asks for StickerLevel() gets 1, not 3, so changing this order would change
  // what the tools screen reads.
  p.SetStickerLevel(3);
  EXPECT_EQ(levelInHandler, 1);
  EXPECT_EQ(storedInHandler["stickerLevel"], 1);
  EXPECT_EQ(StoredRecord(*runtime)["stickerLevel"], 3);
}

TEST(ProgressSetters, ListChangesWaitForAnExplicitSave) {
  auto runtime = MakeRuntime();
  Progress& p = Progress::Instance();
  // This save happens before the list changes, so the stored lists are still empty when they are
  // checked.
  p.SetCurrency(20);  // some record on disk
  p.SetUnlockedFilers({1, 2});
  // UnlockedMachines() returns a reference to the held list, so push_back changes the progress
  // directly without passing through any setter.
  p.UnlockedMachines().push_back(3);
  // Json::array() is the empty list; a default Json would be null and would not match.
  EXPECT_EQ(StoredRecord(*runtime)["unlocked_filers"], Json::array());
  EXPECT_EQ(StoredRecord(*runtime)["unlocked_machines"], Json::array());
  // Save writes the whole record, so one call brings both lists into the store.
  p.Save();
  EXPECT_EQ(StoredRecord(*runtime)["unlocked_filers"], Json({1, 2}));
  EXPECT_EQ(StoredRecord(*runtime)["unlocked_machines"], Json({3}));
}

// --- Queries ---

TEST(ProgressQueries, StatusesAcrossCyclesAndChannels) {
  struct Case {
    const char* channel;
    // The two count together as level + 105 * multiplier, so level 1 with multiplier 1 ranks as
    // 106, past every unlock level of the first cycle.
    int level, multiplier;
    std::function<ItemStatus(const Progress&)> query;
    ItemStatus expected;
    const char* what;
  };
  using S = ItemStatus;
  // The desktop rows sit on both sides of a limit: Beach_Vibe is locked at 90 and open at 91. A
  // value outside the enum stays locked even at level 105. On the channels "sucai" and "common"
  // everything is open, even an unknown value, and the channel name must match exactly, including
  // its case.
  const Case cases[] = {
      {"desktop", 2, 0, [](const Progress& p) { return p.GetNailShapeStatus(NailShape::Stiletto); }, S::Locked, "stiletto at 2"},
      {"desktop", 3, 0, [](const Progress& p) { return p.GetNailShapeStatus(NailShape::Stiletto); }, S::Unlocked, "stiletto at 3"},
      {"desktop", 1, 0, [](const Progress& p) { return p.GetNailShapeStatus(NailShape::Oval); }, S::Unlocked, "oval at 1"},
      {"desktop", 1, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Pink); }, S::Unlocked, "pink at 1"},
      {"desktop", 90, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Locked, "beach vibe at 90"},
      {"desktop", 91, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Unlocked, "beach vibe at 91"},
      {"desktop", 1, 1, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Unlocked, "second cycle"},
      {"desktop", 1, 1, [](const Progress& p) { return p.GetStickerStatus(Sticker::StickerI); }, S::Unlocked, "second cycle tool"},
      {"desktop", 9, 0, [](const Progress& p) { return p.GetFilerStatus(Filing::FilingD); }, S::Locked, "filer D at 9"},
      {"desktop", 10, 0, [](const Progress& p) { return p.GetFilerStatus(Filing::FilingD); }, S::Unlocked, "filer D at 10"},
      {"desktop", 61, 0, [](const Progress& p) { return p.GetStickerStatus(Sticker::StickerI); }, S::Locked, "sticker I at 61"},
      {"desktop", 1, 0, [](const Progress& p) { return p.GetMachineStatus(Machine::MachineC); }, S::Unlocked, "machine C at 1"},
      {"desktop", 49, 0, [](const Progress& p) { return p.GetMachineStatus(Machine::MachineG); }, S::Locked, "machine G at 49"},
      {"desktop", 105, 0, [](const Progress& p) { return p.GetNailShapeStatus(static_cast<NailShape>(9)); }, S::Locked, "unknown shape"},
      {"sucai", 1, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Unlocked, "sucai"},
      {"common", 1, 0, [](const Progress& p) { return p.GetMachineStatus(Machine::MachineG); }, S::Unlocked, "common"},
      {"common", 1, 0, [](const Progress& p) { return p.GetNailShapeStatus(static_cast<NailShape>(9)); }, S::Unlocked, "common, unknown"},
      {"sucai_cn", 1, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Locked, "not exactly sucai"},
      {"Common", 1, 0, [](const Progress& p) { return p.GetPowderStatus(Powder::Beach_Vibe); }, S::Locked, "case matters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The channel is the publisher's: the run's own setting says otherwise on purpose.
    auto runtime = MakeRuntime(R"({"currentLevel":)" + std::to_string(c.level) + R"(,"level_multiplier":)" +
                                   std::to_string(c.multiplier) + "}",
                               std::string(c.channel) == "desktop" ? "sucai" : "desktop");
    // The publisher has to be in place before the query, since its channel decides the result.
    progress_test::InstallPublisher(c.channel);
    EXPECT_EQ(c.query(Progress::Instance()), c.expected);
  }
}

TEST(ProgressQueries, WithoutThePublisherFacadeNoChannelIsATestChannel) {
  // The run's setting names a test channel, but no publisher is installed, so the ordinary rule
  // applies and level 1 is below the 91 that Beach_Vibe needs.
  auto runtime = MakeRuntime(R"({"currentLevel":1})", "sucai");
  EXPECT_EQ(Progress::Instance().GetPowderStatus(Powder::Beach_Vibe), ItemStatus::Locked);
}

TEST(ProgressQueries, UnlockDays) {
  auto runtime = MakeRuntime(R"({"currentLevel":50,"level_multiplier":1})");  // the record plays no part
  // The results are days, not levels, despite the method names. Several levels share a day: levels
  // 7 and 10 both give day 3.
  const Progress& p = Progress::Instance();
  EXPECT_EQ(p.GetNailUnlockAtLevel(NailShape::Coffin), 3);  // level 7
  EXPECT_EQ(p.GetNailUnlockAtLevel(NailShape::Oval), 1);
  EXPECT_EQ(p.GetNailUnlockAtLevel(NailShape::Stiletto_Square), 12);  // level 51
  EXPECT_EQ(p.GetPowderUnlockAtLevel(Powder::Beach_Vibe), 20);  // level 91
  EXPECT_EQ(p.GetPowderUnlockAtLevel(Powder::Lavender), 2);  // level 5
  EXPECT_EQ(p.GetFilerUnlockAtLevel(Filing::FilingD), 3);  // level 10
  EXPECT_EQ(p.GetStickerUnlockAtLevel(Sticker::StickerI), 14);  // level 62
  EXPECT_EQ(p.GetMachineUnlockAtLevel(Machine::MachineA), 1);
  // Values outside the enum give 0, which cannot be mistaken for a real day because days start at
  // 1.
  EXPECT_EQ(p.GetMachineUnlockAtLevel(static_cast<Machine>(12)), 0);
  EXPECT_EQ(p.GetPowderUnlockAtLevel(static_cast<Powder>(-1)), 0);
}

TEST(ProgressQueries, UpgradePrices) {
  const std::vector<int> table = {110, 350, 590, 1400};
  // Level n takes entry n - 1, held within the table: level 3 gives 590, levels 5 and 6 stay at
  // the last price, 1400, and 0 or -7 fall back to the first, 110.
  const std::pair<int, int> cases[] = {{1, 110}, {2, 350}, {3, 590}, {4, 1400}, {5, 1400}, {6, 1400},
                                       {0, 110}, {-7, 110}};
  for (const auto& [level, price] : cases) EXPECT_EQ(Progress::GetUpgradePrice(level, table), price) << level;
  // An empty table has no first or last entry to fall back on, so the price is 0.
  EXPECT_EQ(Progress::GetUpgradePrice(3, std::vector<int>{}), 0);

  // The floor level is left out and so is priced at the default level 1. The currency equals the
  // wall price exactly, to test the limit of CanAfford.
  auto runtime = MakeRuntime(R"({"interiorLevel":2,"wallLevel":9,"currency":1060})");
  const Progress& p = Progress::Instance();
  EXPECT_EQ(p.GetInteriorPrice(), 350);
  EXPECT_EQ(p.GetWallPrice(), 1060);
  EXPECT_EQ(p.GetFloorPrice(), 70);
  // Having exactly the price is enough; one more, 1061, is not affordable.
  EXPECT_TRUE(p.CanAfford(p.GetWallPrice()));
  EXPECT_FALSE(p.CanAfford(1061));
}

TEST(ProgressQueries, CustomerRequestByCurrentLevel) {
  struct Case {
    const char* record;
    std::size_t entry;
  };
  // The entry is the level minus 1, wrapped after 105: level 7 gives entry 6 and level 106 starts
  // again at 0. The multiplier does not shift it, as the row with multiplier 3 shows.
  const Case cases[] = {
      {R"({"currentLevel":1})", 0},
      {R"({"currentLevel":105})", 104},
      {R"({"currentLevel":7,"level_multiplier":3})", 6},
      {R"({"currentLevel":106})", 0},
      // A hand-edited level below 1 is brought to level 1 at load, with its customer.
      {R"({"currentLevel":0})", 0},
      {R"({"currentLevel":-210})", 0},
  };
  for (const Case& c : cases) {
    auto runtime = MakeRuntime(std::string(c.record));
    EXPECT_EQ(Progress::Instance().GetNextCustomerRequest(), Config::CUSTOMER_REQUESTS[c.entry]) << c.record;
  }
}

TEST(ProgressQueries, ColoursAndTiling) {
  auto runtime = MakeRuntime();
  const Progress& p = Progress::Instance();
  // The tolerance allows for float rounding but is far below one colour step, 1/255 or about
  // 0.0039, so a channel that is off by one fails. Alpha must be exactly 1.
  const auto near = [](const eng::Color& c, int r, int g, int b) {
    return std::abs(c.r - r / 255.0f) < 1e-4f && std::abs(c.g - g / 255.0f) < 1e-4f &&
           std::abs(c.b - b / 255.0f) < 1e-4f && c.a == 1.0f;
  };
  const StencilGradientColor stencil = p.GetStencilGradientColor(StencilColor::Red_White);
  EXPECT_TRUE(near(stencil.top_color, 0xDE, 0x04, 0x0E));
  EXPECT_TRUE(near(stencil.bottom_color, 0xFD, 0xFB, 0xFB));
  EXPECT_TRUE(near(p.GetStencilGradientColor(StencilColor::None).top_color, 0xF5, 0xE9, 0xE9));
  const PowderGradientColor powder = p.GetPowderGradientColor(Powder::Green_Escape);
  EXPECT_TRUE(near(powder.top_color, 0x8C, 0xF4, 0x99));
  EXPECT_TRUE(near(powder.bottom_color, 0x34, 0x7E, 0x0A));
  // A powder value outside the enum gives white, not an error.
  EXPECT_TRUE(near(p.GetPowderGradientColor(static_cast<Powder>(20)).bottom_color, 255, 255, 255));

  EXPECT_EQ(p.GetTilingOffset(NailShape::Coffin), (NailTilingOffset{1.6f, 0.88f, -0.25f, 0.04f}));
  // A shape value without an entry gives four zeros, which is a scale of nothing if those numbers
  // are used as they are.
  EXPECT_EQ(p.GetTilingOffset(static_cast<NailShape>(7)), (NailTilingOffset{0, 0, 0, 0}));
  EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "colour"));
}

TEST(ProgressQueries, NextUnlockInfo) {
  struct Case {
    int multiplier, level;
    Item next;
    int lower, upper;
    float ratio, doneRatio;
  };
  // With lower and upper as the bounds, ratio is (level - lower) / (upper - lower) and doneRatio
  // is the same for level + 1: level 36 between 35 and 43 gives 1/8 and 2/8. From 91 on nothing is
  // left to unlock, both bounds are 91 and the ratios are 0, which avoids dividing by zero. In the
  // second cycle there is no next item either, but level 5 still gets the bounds 5 and 91, hence
  // 1/86.
  const Case cases[] = {
      {0, 1, Item(NailShape::Stiletto), 1, 3, 0.0f, 0.5f},
      {0, 2, Item(NailShape::Stiletto), 1, 3, 0.5f, 1.0f},
      {0, 4, Item(Powder::Lavender), 3, 5, 0.5f, 1.0f},
      {0, 36, Item(Powder::Diamond_Black), 35, 43, 0.125f, 0.25f},
      {0, 91, Item(), 91, 91, 0.0f, 0.0f},
      {0, 100, Item(), 91, 91, 0.0f, 0.0f},
      {1, 5, Item(), 5, 91, 0.0f, 1.0f / 86.0f},
  };
  for (const Case& c : cases) {
    auto runtime = MakeRuntime(R"({"level_multiplier":)" + std::to_string(c.multiplier) + "}");
    // The level comes from the argument; the record supplies only the multiplier and leaves
    // currentLevel at 1.
    const UnlockInfo info = Progress::Instance().GetNextUnlockInfo(c.level);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(info.nextItem, c.next);
    EXPECT_EQ(info.lower_bound, c.lower);
    EXPECT_EQ(info.upper_bound, c.upper);
    EXPECT_FLOAT_EQ(info.unlockProgressRatio, c.ratio);
    EXPECT_FLOAT_EQ(info.unlockDoneProgressRatio, c.doneRatio);
    // Find gives a position, and 0 already means found, hence the comparison with >= 0.
    EXPECT_TRUE(runtime->memoryLog().Find("upperBound" + std::to_string(c.upper)) >= 0);
  }
}

TEST(ProgressQueries, MilestoneAndLikesFollowTheGlobalLevel) {
  struct Case {
    const char* record;
    int milestone, likes;
  };
  // Both values follow level + 105 * multiplier. Level 16 with multiplier 2 is global level 226,
  // and the likes are 250 + 50 * 226 = 11550. The day does not restart with a new cycle: 105 is
  // day 22 and the next level, stored as 1 with multiplier 1, is day 23.
  const Case cases[] = {
      {"{}", 1, 300},
      {R"({"currentLevel":105})", 22, 5500},
      {R"({"currentLevel":1,"level_multiplier":1})", 23, 5550},
      {R"({"currentLevel":16,"level_multiplier":2})", 47, 11550},
  };
  for (const Case& c : cases) {
    auto runtime = MakeRuntime(std::string(c.record));
    EXPECT_EQ(Progress::Instance().CurrentMilestone(), c.milestone) << c.record;
    EXPECT_EQ(Progress::Instance().GetInstaLikes(), c.likes) << c.record;
  }
}
