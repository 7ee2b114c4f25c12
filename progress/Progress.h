#pragma once
// The single owner of the player's saved progress. Holds one ProgressData record, loads it once
// from the preferences store (key "progress"), stores it back after every change (readers of the
// store see it at once; the store writes a frame's changes to disk together at the frame's end,
// so a reward that sets several members is saved whole or not at all), raises change
// events that screens subscribe to, and answers the queries that combine the record with the
// static tables of Config. Every other part of the game reads and changes progress through here.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "progress/CustomerRequest.h"
#include "progress/GameEnums.h"
#include "progress/NailTilingOffset.h"
#include "progress/PowderGradientColor.h"
#include "progress/ProgressData.h"
#include "progress/StencilGradientColor.h"
#include "progress/UnlockInfo.h"

namespace eng {
class Preferences;
}

class Progress {
 public:
  static constexpr const char* PROGRESS_KEY = "progress";
  // Where an unreadable record's text is kept (numbered "_2", "_3", ... when already taken).
  static constexpr const char* DAMAGED_PROGRESS_KEY = "progress_damaged";
  // A stored record longer than this is not read (a real one is a few hundred bytes); its text is
  // moved to a file "progress-oversized-<n>.json" of the data folder.
  static constexpr std::size_t MAX_RECORD_BYTES = 256 * 1024;

  // Loads the record from the current runtime's preferences. Use Instance().
  Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // The one Progress of this run, created (and loaded) on first use.
  static Progress& Instance();

  // Change events, raised synchronously after the record has been stored (OnToolsUpgraded:
  // before the new value is stored). OnRewardEnded is offered to subscribers but never raised.
  eng::Event<> OnCurrencyChanged;
  eng::Event<> OnCurrentLevelChanged;
  eng::Event<> OnCurrentMilestoneChanged;
  eng::Event<> OnSalonUpgraded;
  eng::Event<> OnHapticsChanged;
  eng::Event<> OnSoundChanged;
  eng::Event<> OnSFXChanged;
  eng::Event<> OnRewardEnded;
  eng::Event<> OnToolsUpgraded;

  // Chosen on the powdering screen for the current level; not saved.
  NailShape SelectedNailShape = NailShape::Oval;
  Powder SelectedPowder = Powder::Peach;
  // Skin colour index (0..5) of the next customer, drawn by the hub; not saved.
  int skinColorForNextCharacter = 0;

  // --- Properties (every setter saves unless noted) ---
  int Currency() const { return mData.currency; }
  void SetCurrency(int value);  // OnCurrencyChanged, every time
  int CurrentLevel() const { return mData.currentLevel; }
  // OnCurrentLevelChanged every time, then OnCurrentMilestoneChanged when the milestone moved.
  void SetCurrentLevel(int value);
  int CurrentVipLevel() const { return mData.currentVipLevel; }
  void SetCurrentVipLevel(int value);
  int CurrentLayeredNailLevel() const { return mData.currentLayeredNailLevel; }
  void SetCurrentLayeredNailLevel(int value);
  int CurrentMiniLevel() const { return mData.currentMiniLevel; }
  void SetCurrentMiniLevel(int value);
  int LevelMultiplier() const { return mData.level_multiplier; }
  void SetLevelMultiplier(int value);
  int LastLevelOfCharacterSpawn() const { return mData.last_levelof_character_spawn; }
  void SetLastLevelOfCharacterSpawn(int value);
  // The day the player sees: the milestone of the global level.
  int CurrentMilestone() const;
  // currentLevel + 105 * level_multiplier.
  int GlobalLevel() const;

  int InteriorLevel() const { return mData.interiorLevel; }
  void SetInteriorLevel(int value);  // OnSalonUpgraded, every time
  int WallLevel() const { return mData.wallLevel; }
  void SetWallLevel(int value);  // OnSalonUpgraded
  int FloorLevel() const { return mData.floorLevel; }
  void SetFloorLevel(int value);  // OnSalonUpgraded

  // Claimed tools, one-based. The setters and in-place changes do not save: call Save() after.
  std::vector<int>& UnlockedFilers() { return mData.unlocked_filers; }
  const std::vector<int>& UnlockedFilers() const { return mData.unlocked_filers; }
  void SetUnlockedFilers(std::vector<int> value) { mData.unlocked_filers = std::move(value); }
  std::vector<int>& UnlockedStickers() { return mData.unlocked_stickers; }
  const std::vector<int>& UnlockedStickers() const { return mData.unlocked_stickers; }
  void SetUnlockedStickers(std::vector<int> value) { mData.unlocked_stickers = std::move(value); }
  std::vector<int>& UnlockedMachines() { return mData.unlocked_machines; }
  const std::vector<int>& UnlockedMachines() const { return mData.unlocked_machines; }
  void SetUnlockedMachines(std::vector<int> value) { mData.unlocked_machines = std::move(value); }

  // OnToolsUpgraded (before the value is stored) when the new value is greater than the old.
  int FilerLevel() const { return mData.filerLevel; }
  void SetFilerLevel(int value);
  int StickerLevel() const { return mData.stickerLevel; }
  void SetStickerLevel(int value);
  int MachineLevel() const { return mData.machineLevel; }
  void SetMachineLevel(int value);

  // Equipped tools, one-based (value + 1).
  int SelectedFiler() const { return mData.selectedFiler; }
  void SetSelectedFiler(int value);
  int SelectedSticker() const { return mData.selectedSticker; }
  void SetSelectedSticker(int value);
  int SelectedMachine() const { return mData.selectedMachine; }
  void SetSelectedMachine(int value);

  bool IsStencilStep() const { return mData.isStencilStep; }
  void SetIsStencilStep(bool value);
  bool IsAccessoriesStep() const { return mData.isAccessoriesStep; }
  void SetIsAccessoriesStep(bool value);

  bool IS_VIP_LEVEL() const { return mData.isVipLevel; }
  void SetIS_VIP_LEVEL(bool value);
  bool IS_VIP_SPAWNED() const { return mData.isVipSpawned; }
  void SetIS_VIP_SPAWNED(bool value);
  bool IS_VIP_PROGRESS() const { return mData.isVipProgres; }
  void SetIS_VIP_PROGRESS(bool value);
  bool IS_LayeredNails_LEVEL() const { return mData.isLayeredNailsLevel; }
  void SetIS_LayeredNails_LEVEL(bool value);
  bool IS_LayeredNails_SPAWNED() const { return mData.isLayeredNailsSpawned; }
  void SetIS_LayeredNails_SPAWNED(bool value);
  bool IS_LayeredNails_PROGRESS() const { return mData.isLayeredNailsProgres; }
  void SetIS_LayeredNails_PROGRESS(bool value);

  bool HapticsStatus() const { return mData.isHapticsOn; }
  void SetHapticsStatus(bool value);  // OnHapticsChanged
  bool SoundStatus() const { return mData.isSoundOn; }
  void SetSoundStatus(bool value);  // OnSoundChanged
  bool SFXStatus() const { return mData.isSFXOn; }
  void SetSFXStatus(bool value);  // OnSFXChanged

  int MarblePaintProgress() const { return mData.marble_paint_progress; }
  void SetMarblePaintProgress(int value);
  bool IsMarbleAvailable() const { return mData.is_marbleAvailable; }
  void SetIsMarbleAvailable(bool value);
  int SelectedLevelInPolishing() const { return mData.selected_level_in_poslishing; }
  void SetSelectedLevelInPolishing(int value);

  // The whole record, read only.
  const ProgressData& Data() const { return mData; }

  // --- Operations ---
  // Stores the whole record under "progress" (on disk at the frame's end). Call after changing
  // the lists.
  void Save();

  bool CanAfford(int price) const { return mData.currency >= price; }
  int GetInteriorPrice() const;
  int GetWallPrice() const;
  int GetFloorPrice() const;
  // prices[min(level - 1, length - 1)]; levels below 1 cost the first price, an empty table 0.
  static int GetUpgradePrice(int currentUpgradeLevel, std::span<const int> prices);

  ItemStatus GetNailShapeStatus(NailShape nailShape) const;
  ItemStatus GetPowderStatus(Powder powder) const;
  ItemStatus GetFilerStatus(Filing filer) const;
  ItemStatus GetStickerStatus(Sticker sticker) const;
  ItemStatus GetMachineStatus(Machine machine) const;

  // The milestone (day) on which the thing unlocks; 0 when it never does.
  int GetNailUnlockAtLevel(NailShape nail) const;
  int GetPowderUnlockAtLevel(Powder powder) const;
  int GetFilerUnlockAtLevel(Filing filer) const;
  int GetStickerUnlockAtLevel(Sticker sticker) const;
  int GetMachineUnlockAtLevel(Machine machine) const;

  // The request of the customer of the current level (the 105 requests repeat every cycle).
  CustomerRequest GetNextCustomerRequest() const;

  StencilGradientColor GetStencilGradientColor(StencilColor color) const;
  PowderGradientColor GetPowderGradientColor(Powder color) const;
  NailTilingOffset GetTilingOffset(NailShape nailShape) const;

  UnlockInfo GetNextUnlockInfo(int level) const;
  // 50 likes per global level plus 250.
  int GetInstaLikes() const;

  // The test channels ("sucai", "common", as the publisher facade reports the channel) own every
  // item and tool. The facade, which knows the channel, hands in the question when it starts;
  // until then nothing is a test channel.
  using TestChannelQuery = bool (*)();
  static void SetTestChannelQuery(TestChannelQuery query);
  static bool IsTestChannel();

 private:
  void Load();
  std::optional<std::string> StoredNumberText() const;
  // Keeps a damaged record's text; answers where ("under \"key\"", "in FILE").
  std::string KeepDamagedText(const std::string& text);
  std::string KeepOversizedText(const std::string& text);
  void StoreAndSave(int& field, int value);
  void StoreAndSave(bool& field, bool value);
  void StoreToolLevel(int& field, int value);

  eng::Preferences& mPrefs;
  ProgressData mData;
};
