#include "progress/Progress.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "progress/Config.h"
#include "progress/ProgressRanges.h"
#include "progress/ProgressUtils.h"

namespace {

// Gives the level of the first row the predicate accepts. Without such a row the result is empty,
// which StatusFor turns into Locked and MilestoneFor into 0.
template <class Match>
std::optional<int> FindItemUnlockLevel(Match match) {
  for (const ItemUnlockLevel& entry : Config::ITEM_UNLOCK_LEVELS) {
    if (match(entry.item)) return entry.level;
  }
  return std::nullopt;
}

template <class Match>
std::optional<int> FindToolUnlockLevel(Match match) {
  for (const ToolUnlockLevel& entry : Config::TOOL_UNLOCK_LEVELS) {
    if (match(entry.tool)) return entry.level;
  }
  return std::nullopt;
}

// The kind is tested before the value is read. Item::NailShape() on a powder row would log an
// error and answer Oval, so a search for Oval could stop at a powder's row.
std::optional<int> UnlockLevelOf(NailShape shape) {
  return FindItemUnlockLevel([&](const Item& i) { return i.IsNailShape() && i.NailShape() == shape; });
}
std::optional<int> UnlockLevelOf(Powder powder) {
  return FindItemUnlockLevel([&](const Item& i) { return i.IsPowder() && i.Powder() == powder; });
}
// As with items, the short-circuit reads the filer only from rows that hold one.
std::optional<int> UnlockLevelOf(Filing filer) {
  return FindToolUnlockLevel([&](const Tool& t) { return t.IsFiller() && t.Filer() == filer; });
}
std::optional<int> UnlockLevelOf(Sticker sticker) {
  return FindToolUnlockLevel([&](const Tool& t) { return t.IsSticker() && t.Sticker() == sticker; });
}
std::optional<int> UnlockLevelOf(Machine machine) {
  return FindToolUnlockLevel([&](const Tool& t) { return t.IsMachine() && t.Machine() == machine; });
}

// Callers always get a usable colour: an unreadable text is logged and becomes opaque white.
eng::Color ParseHtmlColor(std::string_view text) {
  if (auto color = eng::mathf::ColorFromHex(text)) return *color;
  eng::Debug::LogError(std::string("Progress: unreadable colour text \"") + std::string(text) + "\"");
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

// mPrefs must be bound before Load runs, since Load reads from it and may already write to it.
Progress::Progress() : mPrefs(eng::Runtime::Current().prefs()) { Load(); }

Progress& Progress::Instance() { return eng::Runtime::Current().Singleton<Progress>(); }

// --- Loading and saving ---

void Progress::Load() {
  if (!mPrefs.HasKey(PROGRESS_KEY)) {
    // A new player: write the full record at once so the device always holds every member.
    eng::Debug::Log(std::string("Progress: no saved record under \"") + PROGRESS_KEY + "\"; starting a new one");
    Save();
    return;
  }
  // The "{}" fallback also comes back when the key holds a number, so the number test below has to
  // come before parsing.
  std::string text = mPrefs.GetString(PROGRESS_KEY, "{}");
  ProgressData::ReadResult result;
  if (std::optional<std::string> number = StoredNumberText()) {
    // Something wrote a number under the record's key: keep it like any other damaged record.
    text = *number;
    // Here and in the oversized case result.data stays as constructed, because nothing is parsed.
    result.problems.push_back("the stored value is the number " + text + ", not a text");
  } else if (text.size() > MAX_RECORD_BYTES) {
    // A real record is a few hundred bytes; reading megabytes of it would stall the start.
    result.problems.push_back("the text is " + std::to_string(text.size()) + " bytes long, more than " +
                              std::to_string(MAX_RECORD_BYTES) + "; not read");
  } else {
    result = ProgressData::FromJson(text);
  }
  // Only the data is moved out; result.problems is still needed for the log message.
  mData = std::move(result.data);
  // Repair edits mData in place and can shorten lists without reporting it, so the change only
  // shows in a comparison with this copy.
  const ProgressData asRead = mData;
  const std::vector<std::string> outOfRange = ProgressRanges::Repair(mData);
  if (!result.damaged() && outOfRange.empty()) {
    // Only repeated tool ids were dropped: store the shorter lists.
    if (!(mData == asRead)) Save();
    return;
  }

  // Nothing the player earned may be lost: the damaged text stays in the store under its own key,
  // the readable members are kept (brought into range), the rest start at their defaults, and the
  // repaired record replaces the damaged one so the next start reads cleanly.
  const std::string keptUnder = KeepDamagedText(text);
  std::string problems;
  // The separator is added only once the text has content, so two problems read "a; b". Reading
  // problems come before range problems.
  for (const std::string& p : result.problems) problems += (problems.empty() ? "" : "; ") + p;
  for (const std::string& p : outOfRange) problems += (problems.empty() ? "" : "; ") + p;
  eng::Debug::LogError(std::string("Progress: the saved record under \"") + PROGRESS_KEY +
                       "\" is damaged (" + problems + "); its text is kept " + keptUnder +
                       ", the readable members are loaded and the rest start at their defaults");
  // This must follow KeepDamagedText, because it overwrites the text under PROGRESS_KEY.
  Save();
}

// Finds out whether the key holds a number by asking for a text with a marker as fallback. Getting
// the marker back from an existing key means the value is not a text. It is then read as an int
// and, failing that, as a float, which std::to_string writes with six decimals: 1.5 becomes
// "1.500000".
std::optional<std::string> Progress::StoredNumberText() const {
  // JSON forbids raw control characters, so a well-formed record cannot equal this marker.
  constexpr const char* kNotText = "\x01not a text\x01";
  // HasKey comes first because a missing key would return the marker as well.
  if (!mPrefs.HasKey(PROGRESS_KEY) || mPrefs.GetString(PROGRESS_KEY, kNotText) != kNotText) return std::nullopt;
  constexpr int kNoInt = std::numeric_limits<int>::min();
  const int asInt = mPrefs.GetInt(PROGRESS_KEY, kNoInt);
  if (asInt != kNoInt) return std::to_string(asInt);
  return std::to_string(mPrefs.GetFloat(PROGRESS_KEY));
}

// Stores the text under the first free key: DAMAGED_PROGRESS_KEY, then the same with "_2", "_3"
// and so on, so texts kept earlier are not overwritten. The returned phrase completes the sentence
// "its text is kept ..." in Load's log message.
std::string Progress::KeepDamagedText(const std::string& text) {
  if (text.size() > MAX_RECORD_BYTES) return KeepOversizedText(text);
  for (int n = 1;; ++n) {
    const std::string key =
        n == 1 ? std::string(DAMAGED_PROGRESS_KEY) : std::string(DAMAGED_PROGRESS_KEY) + "_" + std::to_string(n);
    if (!mPrefs.HasKey(key)) {
      mPrefs.SetString(key, text);
      return "under \"" + key + "\"";
    }
    // Finding the same text again ends the search, so repeated starts with one damaged record do
    // not pile up copies.
    if (mPrefs.GetString(key) == text) return "under \"" + key + "\"";  // already kept on an earlier start
  }
}

std::string Progress::KeepOversizedText(const std::string& text) {
  // Too large to carry in the store, which is rewritten whenever progress changes: it goes to a
  // file of its own beside the store, and leaves the store.
  const std::filesystem::path dir = eng::Runtime::Current().settings().dataDir;
  // Load's closing Save puts a new record under this key.
  mPrefs.DeleteKey(PROGRESS_KEY);
  if (dir.empty()) return "nowhere (no data folder)";
  // Takes the first unused number: with files 1 and 2 present it writes progress-oversized-3.json.
  for (int n = 1; n <= 1000; ++n) {
    const std::filesystem::path file = dir / ("progress-oversized-" + std::to_string(n) + ".json");
    std::error_code ec;
    // The error_code overload does not throw; if the check itself fails it answers false, and the
    // write below decides.
    if (std::filesystem::exists(file, ec)) continue;
    // Binary mode keeps the bytes exactly as they were, without newline translation.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the test of the stream must come afterwards to catch a write
    // that fails only at that point.
    out.close();
    if (out) return "in " + file.string();
    return "nowhere (" + file.string() + " could not be written)";
  }
  return "nowhere (no free file name)";
}

// The whole record is serialised on every call, so each setter costs one full write to the store.
void Progress::Save() { mPrefs.SetString(PROGRESS_KEY, mData.ToJson()); }

// The field must be a member of mData, since Save writes nothing else.
void Progress::StoreAndSave(int& field, int value) {
  field = value;
  Save();
}

// A separate overload is needed because an int& cannot bind to a bool.
void Progress::StoreAndSave(bool& field, bool value) {
  field = value;
  Save();
}

void Progress::StoreToolLevel(int& field, int value) {
  // The tools screen reacts to the upgrade while the old level is still in the record.
  if (value > field) OnToolsUpgraded.Invoke();
  field = value;
  Save();
}

// --- Properties ---

void Progress::SetCurrency(int value) {
  // The event follows the save, so listeners read the new amount. It is raised even if the value
  // did not change.
  StoreAndSave(mData.currency, value);
  OnCurrencyChanged.Invoke();
}

void Progress::SetCurrentLevel(int value) {
  // The milestone is computed from mData, so the old one has to be taken before the store.
  // Listeners hear of the level first, then of the milestone if it moved.
  const int milestoneBefore = CurrentMilestone();
  StoreAndSave(mData.currentLevel, value);
  OnCurrentLevelChanged.Invoke();
  if (CurrentMilestone() != milestoneBefore) OnCurrentMilestoneChanged.Invoke();
}

// These counters raise no event; code that shows them has to read them again.
void Progress::SetCurrentVipLevel(int value) { StoreAndSave(mData.currentVipLevel, value); }
void Progress::SetCurrentLayeredNailLevel(int value) { StoreAndSave(mData.currentLayeredNailLevel, value); }
void Progress::SetCurrentMiniLevel(int value) { StoreAndSave(mData.currentMiniLevel, value); }
void Progress::SetLevelMultiplier(int value) { StoreAndSave(mData.level_multiplier, value); }
void Progress::SetLastLevelOfCharacterSpawn(int value) {
  StoreAndSave(mData.last_levelof_character_spawn, value);
}

// Counts levels across cycles: currentLevel 5 with level_multiplier 2 gives 5 + 2 * 105 = 215.
int Progress::GlobalLevel() const {
  // In 64 bits and saturated: a record is brought into range at load, but setters take any value.
  const std::int64_t level =
      static_cast<std::int64_t>(mData.currentLevel) + static_cast<std::int64_t>(mData.level_multiplier) * Config::TOTAL_LEVELS;
  return ProgressRanges::Saturate(level);
}

// Based on the global level, so milestones go on rising when a new cycle sets currentLevel back.
int Progress::CurrentMilestone() const { return ProgressUtils::GetMilestoneFromLevel(GlobalLevel()); }

void Progress::SetInteriorLevel(int value) {
  // Interior, wall and floor share one event, which does not say which part changed and is also
  // raised when a level falls.
  StoreAndSave(mData.interiorLevel, value);
  OnSalonUpgraded.Invoke();
}
void Progress::SetWallLevel(int value) {
  StoreAndSave(mData.wallLevel, value);
  OnSalonUpgraded.Invoke();
}
void Progress::SetFloorLevel(int value) {
  StoreAndSave(mData.floorLevel, value);
  OnSalonUpgraded.Invoke();
}

// Tool levels go through StoreToolLevel for its different event order.
void Progress::SetFilerLevel(int value) { StoreToolLevel(mData.filerLevel, value); }
void Progress::SetStickerLevel(int value) { StoreToolLevel(mData.stickerLevel, value); }
void Progress::SetMachineLevel(int value) { StoreToolLevel(mData.machineLevel, value); }

void Progress::SetSelectedFiler(int value) { StoreAndSave(mData.selectedFiler, value); }
void Progress::SetSelectedSticker(int value) { StoreAndSave(mData.selectedSticker, value); }
void Progress::SetSelectedMachine(int value) { StoreAndSave(mData.selectedMachine, value); }

void Progress::SetIsStencilStep(bool value) { StoreAndSave(mData.isStencilStep, value); }
void Progress::SetIsAccessoriesStep(bool value) { StoreAndSave(mData.isAccessoriesStep, value); }

// The flags are independent: setting one leaves the others as they are.
void Progress::SetIS_VIP_LEVEL(bool value) { StoreAndSave(mData.isVipLevel, value); }
void Progress::SetIS_VIP_SPAWNED(bool value) { StoreAndSave(mData.isVipSpawned, value); }
void Progress::SetIS_VIP_PROGRESS(bool value) { StoreAndSave(mData.isVipProgres, value); }
void Progress::SetIS_LayeredNails_LEVEL(bool value) { StoreAndSave(mData.isLayeredNailsLevel, value); }
void Progress::SetIS_LayeredNails_SPAWNED(bool value) { StoreAndSave(mData.isLayeredNailsSpawned, value); }
void Progress::SetIS_LayeredNails_PROGRESS(bool value) { StoreAndSave(mData.isLayeredNailsProgres, value); }

void Progress::SetHapticsStatus(bool value) {
  // The switch is saved before its event, so a listener that reads the status back gets the new
  // value.
  StoreAndSave(mData.isHapticsOn, value);
  OnHapticsChanged.Invoke();
}
void Progress::SetSoundStatus(bool value) {
  StoreAndSave(mData.isSoundOn, value);
  OnSoundChanged.Invoke();
}
void Progress::SetSFXStatus(bool value) {
  StoreAndSave(mData.isSFXOn, value);
  OnSFXChanged.Invoke();
}

void Progress::SetMarblePaintProgress(int value) { StoreAndSave(mData.marble_paint_progress, value); }
void Progress::SetIsMarbleAvailable(bool value) { StoreAndSave(mData.is_marbleAvailable, value); }
void Progress::SetSelectedLevelInPolishing(int value) {
  StoreAndSave(mData.selected_level_in_poslishing, value);
}

// --- Prices ---

int Progress::GetInteriorPrice() const { return GetUpgradePrice(mData.interiorLevel, Config::INTERIOR_PRICES); }
int Progress::GetWallPrice() const { return GetUpgradePrice(mData.wallLevel, Config::WALL_PRICES); }
int Progress::GetFloorPrice() const { return GetUpgradePrice(mData.floorLevel, Config::FLOOR_PRICES); }

// Level 1 costs prices[0]. With four prices, level 4 costs prices[3] and so does any higher level.
int Progress::GetUpgradePrice(int currentUpgradeLevel, std::span<const int> prices) {
  // An empty table would make last -1, and std::clamp requires its lower bound not to exceed the
  // upper one.
  if (prices.empty()) return 0;
  const int last = static_cast<int>(prices.size()) - 1;
  // A level below 1 (only from a hand-edited record) costs the first price instead of reading
  // before the table.
  const int index = std::clamp(currentUpgradeLevel - 1, 0, last);
  return prices[static_cast<std::size_t>(index)];
}

// --- Statuses and unlock days ---

namespace {

Progress::TestChannelQuery gTestChannelQuery = nullptr;

}  // namespace

void Progress::SetTestChannelQuery(TestChannelQuery query) { gTestChannelQuery = query; }

bool Progress::IsTestChannel() { return gTestChannelQuery && gTestChannelQuery(); }

namespace {

// The order of the tests matters. A test channel unlocks even content without a table row;
// otherwise such content stays locked in every cycle. With unlock level 12, level 11 is locked and
// level 12 unlocked, while in a later cycle level 1 is enough. Unclaimed is not among the results.
ItemStatus StatusFor(std::optional<int> unlockLevel, const ProgressData& data) {
  if (Progress::IsTestChannel()) return ItemStatus::Unlocked;
  if (!unlockLevel) return ItemStatus::Locked;
  // From the second cycle on everything is unlocked.
  const bool unlocked = data.currentLevel >= *unlockLevel || data.level_multiplier != 0;
  return unlocked ? ItemStatus::Unlocked : ItemStatus::Locked;
}

// 0 means that the content has no row in the unlock table.
int MilestoneFor(std::optional<int> unlockLevel) {
  return unlockLevel ? ProgressUtils::GetMilestoneFromLevel(*unlockLevel) : 0;
}

}  // namespace

// The argument's enumeration picks the UnlockLevelOf overload and so the table searched.
ItemStatus Progress::GetNailShapeStatus(NailShape nailShape) const { return StatusFor(UnlockLevelOf(nailShape), mData); }
ItemStatus Progress::GetPowderStatus(Powder powder) const { return StatusFor(UnlockLevelOf(powder), mData); }
ItemStatus Progress::GetFilerStatus(Filing filer) const { return StatusFor(UnlockLevelOf(filer), mData); }
ItemStatus Progress::GetStickerStatus(Sticker sticker) const { return StatusFor(UnlockLevelOf(sticker), mData); }
ItemStatus Progress::GetMachineStatus(Machine machine) const { return StatusFor(UnlockLevelOf(machine), mData); }

// Despite the name, these five return a milestone number, not a level, and they ignore the
// player's own progress.
int Progress::GetNailUnlockAtLevel(NailShape nail) const { return MilestoneFor(UnlockLevelOf(nail)); }
int Progress::GetPowderUnlockAtLevel(Powder powder) const { return MilestoneFor(UnlockLevelOf(powder)); }
int Progress::GetFilerUnlockAtLevel(Filing filer) const { return MilestoneFor(UnlockLevelOf(filer)); }
int Progress::GetStickerUnlockAtLevel(Sticker sticker) const { return MilestoneFor(UnlockLevelOf(sticker)); }
int Progress::GetMachineUnlockAtLevel(Machine machine) const { return MilestoneFor(UnlockLevelOf(machine)); }

// --- Requests, colours, unlock bar, likes ---

CustomerRequest Progress::GetNextCustomerRequest() const {
  // A positive remainder, so a level below 1 in a hand-edited record still reads a real entry.
  const int count = Config::TOTAL_LEVELS;
  // Level 1 gives index 0, 105 gives 104 and 106 wraps to 0. Level 0 gives -1, then 104, the last
  // entry. The multiplier plays no part, so each cycle repeats the same requests.
  const int index = ((mData.currentLevel - 1) % count + count) % count;
  return Config::CUSTOMER_REQUESTS[static_cast<std::size_t>(index)];
}

StencilGradientColor Progress::GetStencilGradientColor(StencilColor color) const {
  // Top and bottom are parsed separately, so one unreadable text turns only its own end white.
  const auto [top, bottom] = Config::ReturnStencilHexColor(color);
  return {ParseHtmlColor(top), ParseHtmlColor(bottom)};
}

PowderGradientColor Progress::GetPowderGradientColor(Powder color) const {
  const auto [top, bottom] = Config::ReturnPowderHexColors(color);
  return {ParseHtmlColor(top), ParseHtmlColor(bottom)};
}

NailTilingOffset Progress::GetTilingOffset(NailShape nailShape) const {
  const glm::vec4 v = Config::ReturnNailTilingOffset(nailShape);
  // The order is tiling x, tiling y, offset x, offset y, matching the members of NailTilingOffset.
  return {v.x, v.y, v.z, v.w};
}

// Places the level between the last unlock and the next one. With bounds 3 and 8, level 5 gives 2
// / 5 = 0.4, and 3 / 5 = 0.6 once that level counts as done. At level 7 the done ratio reaches 1.
UnlockInfo Progress::GetNextUnlockInfo(int level) const {
  const int lower = ProgressUtils::GetLevelOfLastItemUnlock(level);
  const auto [next, upper] = ProgressUtils::GetNextItemToUnlock(level, mData.level_multiplier);
  eng::Debug::Log("upperBound" + std::to_string(upper));
  UnlockInfo info;
  // Guards the division: if the upper bound is not above the lower one, both ratios keep their
  // initial values.
  if (lower < upper) {
    const auto span = static_cast<float>(upper - lower);
    info.unlockProgressRatio = static_cast<float>(level - lower) / span;
    info.unlockDoneProgressRatio = static_cast<float>(level - lower + 1) / span;
  }
  info.nextItem = next;
  info.lower_bound = lower;
  info.upper_bound = upper;
  return info;
}

int Progress::GetInstaLikes() const {
  // 5250 is 105 * 50, so likes grow by 50 a level across the cycle boundary: level 1 gives 300,
  // level 105 gives 5500, and level 1 of the next cycle gives 5550. The sum is made in 64 bits and
  // then limited to the int range.
  const std::int64_t likes = static_cast<std::int64_t>(mData.level_multiplier) * 5250 +
                             static_cast<std::int64_t>(mData.currentLevel) * 50 + 250;
  return ProgressRanges::Saturate(likes);
}
