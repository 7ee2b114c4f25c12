#pragma once
// Everything the game remembers between runs, saved whole as one JSON object. The member names
// are the field names, written in declaration order; tools are stored one-based (value + 1).
#include <string>
#include <string_view>
#include <vector>

struct ProgressData {
  int currency = 10;
  int currentMiniLevel = 0;  // play steps started so far; analytics identifier
  int currentLevel = 1;      // level within the current cycle, 1..105
  int level_multiplier = 0;  // completed cycles; global level = currentLevel + 105 * this
  int last_levelof_character_spawn = 0;
  int currentVipLevel = 0;
  int currentLayeredNailLevel = 0;
  int interiorLevel = 1;
  int wallLevel = 1;
  int floorLevel = 1;
  int filerLevel = 1;
  int stickerLevel = 1;
  int machineLevel = 1;
  int selectedFiler = 1;
  int selectedSticker = 1;
  int selectedMachine = 1;
  std::vector<int> unlocked_filers;
  std::vector<int> unlocked_stickers;
  std::vector<int> unlocked_machines;
  bool isHapticsOn = false;
  bool isSoundOn = true;
  bool isSFXOn = true;
  bool isVipLevel = false;
  bool isVipSpawned = false;
  bool isVipProgres = false;
  bool isLayeredNailsLevel = false;
  bool isLayeredNailsSpawned = false;
  bool isLayeredNailsProgres = false;
  bool isStencilStep = false;
  bool isAccessoriesStep = false;
  int marble_paint_progress = 1;
  bool is_marbleAvailable = false;
  int selected_level_in_poslishing = 0;  // 1 stencil, 2 accessories, 3 marble, 4 layered nail

  // The record as compact JSON, members in declaration order.
  std::string ToJson() const;

  struct ReadResult;
  // Reads a stored text into a record that starts at the defaults. Members that are missing keep
  // their default and unknown members are ignored; a text that is not a JSON object, or a member
  // of the wrong type, is reported in `problems` (the readable members are still taken).
  static ReadResult FromJson(std::string_view text);

  bool operator==(const ProgressData&) const = default;
};

struct ProgressData::ReadResult {
  ProgressData data;
  std::vector<std::string> problems;  // empty when the text was a sound record
  bool damaged() const { return !problems.empty(); }
};
