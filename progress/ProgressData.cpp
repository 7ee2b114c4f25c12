/*
 * Converts the progress record to and from JSON through one table that pairs each stored name with
 * a pointer to its field. Writing and reading both walk that table, so a field without a row is
 * neither saved nor restored. Reading fills a default record and collects problems as it goes, so
 * a bad member costs only its own value. Only types are checked here; a level of 300 passes and is
 * left to ProgressRanges::Repair.
 */
#include "progress/ProgressData.h"

#include <cstdint>
#include <limits>
#include <variant>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using IntField = int ProgressData::*;
using BoolField = bool ProgressData::*;
using ListField = std::vector<int> ProgressData::*;

// The variant's alternative also decides which JSON type ReadMember accepts. A new field type
// needs its own branch there, because the last branch assumes a list. Changing a name orphans the
// value already stored under it, and the field falls back to its default.
struct Member {
  const char* name;
  std::variant<IntField, BoolField, ListField> field;
};

// The stored members, in the order they are written.
const Member kMembers[] = {
    {"currency", &ProgressData::currency},
    {"currentMiniLevel", &ProgressData::currentMiniLevel},
    {"currentLevel", &ProgressData::currentLevel},
    {"level_multiplier", &ProgressData::level_multiplier},
    {"last_levelof_character_spawn", &ProgressData::last_levelof_character_spawn},
    {"currentVipLevel", &ProgressData::currentVipLevel},
    {"currentLayeredNailLevel", &ProgressData::currentLayeredNailLevel},
    {"interiorLevel", &ProgressData::interiorLevel},
    {"wallLevel", &ProgressData::wallLevel},
    {"floorLevel", &ProgressData::floorLevel},
    {"filerLevel", &ProgressData::filerLevel},
    {"stickerLevel", &ProgressData::stickerLevel},
    {"machineLevel", &ProgressData::machineLevel},
    {"selectedFiler", &ProgressData::selectedFiler},
    {"selectedSticker", &ProgressData::selectedSticker},
    {"selectedMachine", &ProgressData::selectedMachine},
    {"unlocked_filers", &ProgressData::unlocked_filers},
    {"unlocked_stickers", &ProgressData::unlocked_stickers},
    {"unlocked_machines", &ProgressData::unlocked_machines},
    {"isHapticsOn", &ProgressData::isHapticsOn},
    {"isSoundOn", &ProgressData::isSoundOn},
    {"isSFXOn", &ProgressData::isSFXOn},
    {"isVipLevel", &ProgressData::isVipLevel},
    {"isVipSpawned", &ProgressData::isVipSpawned},
    {"isVipProgres", &ProgressData::isVipProgres},
    {"isLayeredNailsLevel", &ProgressData::isLayeredNailsLevel},
    {"isLayeredNailsSpawned", &ProgressData::isLayeredNailsSpawned},
    {"isLayeredNailsProgres", &ProgressData::isLayeredNailsProgres},
    {"isStencilStep", &ProgressData::isStencilStep},
    {"isAccessoriesStep", &ProgressData::isAccessoriesStep},
    {"marble_paint_progress", &ProgressData::marble_paint_progress},
    {"is_marbleAvailable", &ProgressData::is_marbleAvailable},
    {"selected_level_in_poslishing", &ProgressData::selected_level_in_poslishing},
};

bool IsInt32(const Json& value) {
  if (value.is_number_unsigned()) {
    // The parser keeps non-negative integers as unsigned, so they are compared unsigned:
    // 3000000000 is refused here instead of wrapping to a negative int.
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  // Numbers written with a fraction or exponent are floats to the parser, so 5.0 is refused too.
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Reads one member into `data`; false when the stored value has the wrong type (data unchanged).
bool ReadMember(const Json& value, const Member& member, ProgressData& data) {
  if (auto* f = std::get_if<IntField>(&member.field)) {
    if (!IsInt32(value)) return false;
    data.*(*f) = value.get<int>();
  } else if (auto* b = std::get_if<BoolField>(&member.field)) {
    if (!value.is_boolean()) return false;
    data.*(*b) = value.get<bool>();
  } else {
    if (!value.is_array()) return false;
    // Filled apart from the record, so that [1, 2, "x"] fails without leaving a half-read list in
    // data.
    std::vector<int> list;
    for (const auto& element : value) {
      if (!IsInt32(element)) return false;
      list.push_back(element.get<int>());
    }
    data.*std::get<ListField>(member.field) = std::move(list);
  }
  return true;
}

std::string Shorten(std::string text) {
  constexpr std::size_t kMax = 60;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

}  // namespace

std::string ProgressData::ToJson() const {
  Json json = Json::object();
  for (const Member& member : kMembers) {
    // The lambda is instantiated per pointer type, so ints, bools and lists each become their own
    // JSON type.
    std::visit([&](auto field) { json[member.name] = this->*field; }, member.field);
  }
  return json.dump();
}

ProgressData::ReadResult ProgressData::FromJson(std::string_view text) {
  ReadResult result;
  // With exceptions off, a syntax error yields a discarded value; empty text ends that way too.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.problems.push_back("the text is not JSON");
    return result;
  }
  if (!json.is_object()) {
    result.problems.push_back(std::string("the JSON is a ") + json.type_name() + ", not an object");
    return result;
  }
  for (const Member& member : kMembers) {
    const auto it = json.find(member.name);
    // Absence is not a problem, so a record stored before a member was added still counts as
    // sound.
    if (it == json.end()) continue;
    if (!ReadMember(*it, member, result.data)) {
      result.problems.push_back(std::string("member \"") + member.name + "\" has the wrong type (" +
                                Shorten(it->dump()) + ")");
    }
  }
  return result;
}
