#include "meta/ToolsUi.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MetaScreenLookup.h"
#include "meta/MetaScreenNames.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/PublisherSdk.h"

namespace {

constexpr ToolsUi::Kind kKinds[] = {ToolsUi::Kind::Filer, ToolsUi::Kind::Sticker, ToolsUi::Kind::Machine};

using meta_screen::Child;
using meta_screen::ChildComponent;

// Takes the zero-based enum value, not the id. The result names the entry object and also
// completes the icon path, so renaming a value changes which sprite is loaded.
std::string ToolName(ToolsUi::Kind kind, int index) {
  switch (kind) {
    case ToolsUi::Kind::Filer: return ToString(static_cast<Filing>(index));
    case ToolsUi::Kind::Sticker: return ToString(static_cast<Sticker>(index));
    case ToolsUi::Kind::Machine: return ToString(static_cast<Machine>(index));
  }
  return {};
}

// Returns the list in Progress by reference, so that Select's push_back changes the record itself.
std::vector<int>& UnlockedList(ToolsUi::Kind kind) {
  Progress& p = Progress::Instance();
  switch (kind) {
    case ToolsUi::Kind::Filer: return p.UnlockedFilers();
    case ToolsUi::Kind::Sticker: return p.UnlockedStickers();
    case ToolsUi::Kind::Machine: break;
  }
  return p.UnlockedMachines();
}

int Selected(ToolsUi::Kind kind) {
  const Progress& p = Progress::Instance();
  switch (kind) {
    case ToolsUi::Kind::Filer: return p.SelectedFiler();
    case ToolsUi::Kind::Sticker: return p.SelectedSticker();
    case ToolsUi::Kind::Machine: break;
  }
  return p.SelectedMachine();
}

// Records the tool as claimed and equips it; the setter saves the record.
void Select(ToolsUi::Kind kind, int id) {
  // The id joins the list before the setter runs, so that the save includes it. The search keeps a
  // tool equipped twice from being listed twice.
  std::vector<int>& list = UnlockedList(kind);
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  Progress& p = Progress::Instance();
  switch (kind) {
    case ToolsUi::Kind::Filer: p.SetSelectedFiler(id); break;
    case ToolsUi::Kind::Sticker: p.SetSelectedSticker(id); break;
    case ToolsUi::Kind::Machine: p.SetSelectedMachine(id); break;
  }
}

// Stickers carry their equipped mark as first child, the other kinds as "equiped".
eng::GameObject* EquippedMark(ToolsUi::Kind kind, eng::GameObject* entry) {
  if (kind != ToolsUi::Kind::Sticker) return Child(entry, tools_screen::kEquippedMark);
  return entry->transform().childCount() > 0 ? entry->transform().GetChild(0)->gameObject() : nullptr;
}

}  // namespace

ToolsUi::KindView ToolsUi::View(Kind kind) {
  // The count and impression members point at this component's fields, so Refresh can write
  // through a const view.
  switch (kind) {
    case Kind::Filer:
      return {kind, panel_filer, pf_filer, content_filer, filerTab_active, progress_filer, &filer_progress,
              &isFilerImpressionSent, FILING_COUNT, FILER_ICON_PATH, "unlocked_filers"};
    case Kind::Sticker:
      return {kind, panel_sticker, pf_sticker, content_sticker, stickerTab_active, progress_sticker,
              &sticker_progress, &isStickerImpressionSent, STICKER_COUNT, STICKER_ICON_PATH, "unlocked_stickers"};
    case Kind::Machine: break;
  }
  return {Kind::Machine, panel_machine, pf_machine, content_machine, machineTab_active, progress_machine,
          &machine_progress, &isMachineImpressionSent, MACHINE_COUNT, MACHINE_ICON_PATH, "unlocked_machines"};
}

void ToolsUi::Awake() {
  Progress::Instance().OnToolsUpgraded.Add(this, &ToolsUi::UpdateView);
  // BuildList appends without clearing, so running it again would double the entries.
  for (Kind kind : kKinds) BuildList(kind);
}

// --- Building ---

void ToolsUi::BuildList(Kind kind) {
  const KindView v = View(kind);
  if (!v.pf || !v.content) return;
  DNVelaManager* vela = DNVelaManager::instance();
  const bool testChannel = vela && vela->GetChannel();
  for (int index = 0; index < v.total; ++index) {
    const int id = index + 1;
    eng::GameObject* entry = gameObject()->scene()->Instantiate(*v.pf, &v.content->transform());
    entry->SetName(tools_screen::ToolEntry(ToolName(kind, index)));
    entry->SetActive(true);
    if (auto* img = ChildComponent<eng::Image>(entry, menu_screens::kEntryPicture)) {
      img->sprite = runtime().assets().Load<eng::Sprite>(std::string(v.iconPath) + ToolName(kind, index));
    }
    if (auto* idText = ChildComponent<eng::Text>(entry, menu_screens::kEntryId)) idText->text = std::to_string(id);
    if (auto* button = entry->GetComponent<eng::Button>()) {
      button->onClick.Add(this, [this, kind, entry] {
        auto* idText = ChildComponent<eng::Text>(entry, menu_screens::kEntryId);
        Equip(kind, idText ? idText->text : std::string());
      });
    }
    if (testChannel) ClaimForTestChannel(kind, id);
  }
}

void ToolsUi::ClaimForTestChannel(Kind kind, int id) {
  // The key is the kind's prefix followed by the id, for example "unlocked_filers3". BuildList
  // calls this with rising ids and Select equips each in turn, so the last one stays equipped.
  runtime().prefs().SetInt(std::string(View(kind).prefsKey) + std::to_string(id), 1);
  Select(kind, id);
}

// --- Showing ---

void ToolsUi::OnEnable() {
  _button.clear();
  isFilerImpressionSent = isStickerImpressionSent = isMachineImpressionSent = false;
  StickerTab();
  for (int id : Progress::Instance().UnlockedStickers()) eng::Debug::Log("---- unlocked stickers " + std::to_string(id));
  DNVelaManager* vela = DNVelaManager::instance();
  Show(moreGameBtn ? moreGameBtn->gameObject() : nullptr,
       vela && vela->GetChannel("oppo") && PublisherSdk::Current().HasMoreGamePage());
}

void ToolsUi::OnDisable() { _button.clear(); }

void ToolsUi::FilerTab() { OpenTab(Kind::Filer); }
void ToolsUi::StickerTab() { OpenTab(Kind::Sticker); }
void ToolsUi::machineTab() { OpenTab(Kind::Machine); }

void ToolsUi::OpenTab(Kind kind) {
  // Goes through all kinds so that exactly one panel, tab mark and progress bar is on. Only the
  // opened kind is refreshed; the others wait until their own tab is opened.
  for (Kind k : kKinds) {
    const KindView v = View(k);
    Show(v.panel, k == kind);
    Show(v.tabActive, k == kind);
    Show(v.progress, k == kind);
  }
  Refresh(kind);
}

void ToolsUi::UpdateFiler() { Refresh(Kind::Filer); }
void ToolsUi::UpdateSticker() { Refresh(Kind::Sticker); }
void ToolsUi::UpdateMachine() { Refresh(Kind::Machine); }

// Every tool is available: each entry is counted and touchable, with no lock text or claim
// button; the equipped one carries the mark.
void ToolsUi::Refresh(Kind kind) {
  const KindView v = View(kind);
  *v.count = 0;
  if (!v.content) return;
  const int selected = Selected(kind);
  eng::Transform& list = v.content->transform();
  for (int index = 0; index < list.childCount(); ++index) {
    eng::GameObject* entry = list.GetChild(index)->gameObject();
    if (auto* button = entry->GetComponent<eng::Button>()) button->interactable = true;
    Show(Child(entry, menu_screens::kEntryText), false);
    ++*v.count;
    Show(EquippedMark(kind, entry), index + 1 == selected);
    Show(Child(entry, tools_screen::kClaimButton), false);
  }
  if (auto* text = ChildComponent<eng::Text>(v.progress, menu_screens::kEntryText)) {
    text->text = std::to_string(*v.count) + "/" + std::to_string(v.total);
  }
  if (auto* fill = ChildComponent<eng::Image>(v.progress, menu_screens::kProgressFill)) {
    fill->fillAmount = v.total > 0 ? static_cast<float>(*v.count) / static_cast<float>(v.total) : 0.0f;
  }
  *v.impression = true;
}

// --- Equipping ---

std::optional<std::int16_t> ToolsUi::ParseId(std::string_view id) {
  // The whole text has to be a number that fits 16 bits. "12" gives 12, "12a" stops before the
  // end, "40000" is out of range and an empty text has no digits, so those three give nullopt.
  // "-3" does parse and is left to the range check in Equip.
  std::int16_t value = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (ec != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
  return value;
}

void ToolsUi::Equip(Kind kind, std::string_view idText) {
  const KindView v = View(kind);
  const auto id = ParseId(idText);
  // Stops ids outside 1 to the total before Select can record them, so the earlier choice stays
  // equipped.
  if (!id || *id < 1 || *id > v.total) {
    eng::Debug::LogWarning("Tools: no tool with the id \"" + std::string(idText) + "\" to equip");
    return;
  }
  // Select comes first because Refresh reads the equipped id back from Progress to place the mark.
  Select(kind, *id);
  Refresh(kind);
}

// These three take the id as text and go through the same checks as a click on an entry.
void ToolsUi::EquipeFiler(std::string_view id) { Equip(Kind::Filer, id); }
void ToolsUi::EquipeSticker(std::string_view id) { Equip(Kind::Sticker, id); }
void ToolsUi::EquipeMachine(std::string_view id) { Equip(Kind::Machine, id); }

void ToolsUi::OnClickMoreGame() { PublisherSdk::Current().OpenMoreGame(); }

void ToolsUi::ToggleRewardedAdButton(bool isReady) {
  for (eng::Button* b : _button) {
    if (b) b->interactable = isReady;
  }
  eng::Debug::Log("RV BUTTON ::" + std::to_string(_button.size()));
}
