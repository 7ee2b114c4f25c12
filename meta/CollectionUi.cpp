#include "meta/CollectionUi.h"

#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "meta/MetaScreenLookup.h"
#include "meta/MetaScreenNames.h"
#include "progress/GameEnums.h"
#include "progress/ItemPictures.h"
#include "progress/Progress.h"
#include "services/CollectionSnapshots.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSnapTab = 0;
constexpr int kPowderTab = 1;
constexpr int kNailTab = 2;

using meta_screen::Child;
using meta_screen::ChildComponent;

void SetProgress(eng::GameObject* block, int count, int total) {
  if (auto* text = ChildComponent<eng::Text>(block, menu_screens::kEntryText)) {
    text->text = std::to_string(count) + "/" + std::to_string(total);
  }
  if (auto* fill = ChildComponent<eng::Image>(block, menu_screens::kProgressFill)) {
    fill->fillAmount = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
  }
}

}  // namespace

void CollectionUi::Awake() { BuildCatalogue(); }

// --- Catalogue ---

void CollectionUi::BuildCatalogue() {
  eng::Scene* scene = gameObject()->scene();
  eng::Assets& assets = runtime().assets();
  if (pf_powder && content_powder) {
    for (int i = 0; i < POWDER_COUNT; ++i) {
      const auto powder = static_cast<Powder>(i);
      eng::GameObject* entry = scene->Instantiate(*pf_powder, &content_powder->transform());
      entry->SetName(std::string("Powder_") + ToString(powder));
      entry->SetActive(true);
      if (auto* img = entry->GetComponent<eng::Image>()) {
        img->sprite = assets.Load<eng::Sprite>(item_pictures::PowderTin(powder));
      }
    }
  }
  if (pf_nail && content_nail) {
    for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
      const auto shape = static_cast<NailShape>(i);
      eng::GameObject* entry = scene->Instantiate(*pf_nail, &content_nail->transform());
      entry->SetName(std::string("Nail_") + ToString(shape));
      entry->SetActive(true);
      if (auto* img = ChildComponent<eng::Image>(entry, menu_screens::kEntryPicture)) {
        img->sprite = assets.Load<eng::Sprite>(item_pictures::NailShapeImage(shape));
      }
    }
  }
}

// --- Opening ---

void CollectionUi::OnEnable() {
  Show(confirmationPopup, false);
  SnapTab();
  const Progress& p = Progress::Instance();
  CountEntries(content_powder, progress_powder, powder_progress, [&p](int i) {
    const auto powder = static_cast<Powder>(i);
    return p.GetPowderStatus(powder) == ItemStatus::Locked ? p.GetPowderUnlockAtLevel(powder) : 0;
  });
  CountEntries(content_nail, progress_nail, nail_progress, [&p](int i) {
    const auto shape = static_cast<NailShape>(i);
    return p.GetNailShapeStatus(shape) == ItemStatus::Locked ? p.GetNailUnlockAtLevel(shape) : 0;
  });
  LoadAllSnapsFromPersistencePath();
}

// The same rule as the pickers of the powdering screen: what is locked there is locked here,
// with the day it unlocks, and only what is available counts.
void CollectionUi::CountEntries(eng::GameObject* content, eng::GameObject* progress, int& count,
                                const std::function<int(int)>& unlockDayOfLocked) {
  count = 0;
  if (!content) return;
  eng::Transform& list = content->transform();
  const LocalizationManager* texts = LocalizationManager::instance();
  const std::string caption = texts ? texts->GetLocalizedValue("unlock_on_day") : "Day";
  for (int i = 0; i < list.childCount(); ++i) {
    eng::GameObject* entry = list.GetChild(i)->gameObject();
    const int unlockDay = unlockDayOfLocked(i);
    eng::GameObject* lockText = Child(entry, menu_screens::kEntryText);
    Show(lockText, unlockDay > 0);
    if (auto* text = lockText ? lockText->GetComponent<eng::Text>() : nullptr; text && unlockDay > 0) {
      text->text = LocalizationManager::UnlockDayLabel(caption, unlockDay);
    }
    if (auto* button = entry->GetComponent<eng::Button>()) button->interactable = unlockDay == 0;
    if (unlockDay == 0) ++count;
  }
  SetProgress(progress, count, list.childCount());
}

void CollectionUi::PowderTab() { ShowTab(kPowderTab); }
void CollectionUi::NailTab() { ShowTab(kNailTab); }
void CollectionUi::SnapTab() { ShowTab(kSnapTab); }

// Compares every object with the requested tab, so no current tab is stored and exactly one group
// is switched on.
void CollectionUi::ShowTab(int tab) {
  Show(backgrnd_snaps, tab == kSnapTab);
  Show(panel_snaps, tab == kSnapTab);
  Show(snapTab_active, tab == kSnapTab);
  Show(progress_snap, tab == kSnapTab);
  Show(panel_powder, tab == kPowderTab);
  Show(powderTab_active, tab == kPowderTab);
  Show(progress_powder, tab == kPowderTab);
  Show(panel_nail, tab == kNailTab);
  Show(nailTab_active, tab == kNailTab);
  Show(progress_nail, tab == kNailTab);
}

// --- Snapshots ---

fs::path CollectionUi::Folder() const { return snapshotFolder.empty() ? snapshots::CurrentFolder() : snapshotFolder; }

void CollectionUi::LoadAllSnapsFromPersistencePath() {
  if (content_snaps) {
    eng::Transform& list = content_snaps->transform();
    for (int i = 0; i < list.childCount(); ++i) {
      eng::GameObject* entry = list.GetChild(i)->gameObject();
      entry->SetActive(false);  // gone from the page now, freed at the end of the frame
      eng::Destroy(entry);
    }
  }
  snapShots.clear();
  int shown = 0;
  for (const fs::path& file : snapshots::List(Folder())) {
    if (auto sprite = SnapSprite(file)) {
      AddSnapEntry(sprite, file.filename().string());
      ++shown;
    }
  }
  Show(emptySnapsNote, shown == 0);
  if (auto* text = ChildComponent<eng::Text>(progress_snap, menu_screens::kEntryText)) {
    text->text = std::to_string(Progress::Instance().GetInstaLikes());
  }
}

// A file is decoded again only when its size or time changed; one that cannot be shown is
// logged once and skipped.
std::shared_ptr<eng::Sprite> CollectionUi::SnapSprite(const fs::path& file) {
  std::error_code ec;
  // With an error code, a file deleted since it was listed does not throw here; ReadFile then
  // reports the failure.
  const std::uintmax_t size = fs::file_size(file, ec);
  const fs::file_time_type written = fs::last_write_time(file, ec);
  const std::string name = file.filename().string();
  // A cached null sprite is a hit too, which keeps a damaged file from being read and logged again
  // until its size or time changes.
  if (auto it = cache_.find(name); it != cache_.end() && it->second.size == size && it->second.written == written) {
    return it->second.sprite;
  }
  // Counts attempts, so files that fail to decode are included.
  ++decodedFiles_;
  Cached entry{size, written, nullptr};
  snapshots::Decoded decoded = snapshots::ReadFile(file);
  if (decoded) {
    // Only the reduced picture is kept: at the default side of 256 it takes at most 256 KiB,
    // against up to 64 MiB for the full one.
    auto sprite = std::make_shared<eng::Sprite>(snapshots::Thumbnail(decoded.image));
    sprite->pixelsPerUnit = 100.0f;
    entry.sprite = sprite;
  } else {
    eng::Debug::LogWarning("Collection: skipped the snapshot " + name + ": " + decoded.error);
  }
  cache_[name] = entry;
  return entry.sprite;
}

void CollectionUi::AddSnapEntry(const std::shared_ptr<eng::Sprite>& sprite, const std::string& name) {
  if (!pf_snaps || !content_snaps) return;
  eng::GameObject* entry = gameObject()->scene()->Instantiate(*pf_snaps, &content_snaps->transform());
  entry->SetName(collection_screen::SnapshotEntry(name));
  entry->SetActive(true);
  if (auto* img = ChildComponent<eng::Image>(entry, menu_screens::kEntryPicture)) {
    img->sprite = sprite;
    snapShots.push_back(img);
  }
  if (auto* path = ChildComponent<eng::Text>(entry, collection_screen::kSnapshotPath)) path->text = name;
  if (auto* save = ChildComponent<eng::Button>(entry, collection_screen::kSaveButton)) {
    save->onClick.Add(this, [this, entry] {
      auto* path = ChildComponent<eng::Text>(entry, collection_screen::kSnapshotPath);
      SaveToGallary(path ? path->text : std::string());
    });
  }
}

void CollectionUi::SaveToGallary(const std::string& filename) {
  std::string error;
  bool saved = false;
  // The name is joined to the snapshot folder below, so a value such as "../x" would otherwise
  // reach a file outside it.
  if (!snapshots::IsPlainFileName(filename)) {
    error = "not a snapshot name: \"" + filename + "\"";
  } else {
    const fs::path pictures = picturesFolder.empty() ? snapshots::PicturesFolder() : picturesFolder;
    saved = snapshots::CopyToPictures(Folder() / filename, pictures, error);
  }
  if (!saved) {
    eng::Debug::LogError("Failed to update Android Gallery");
    eng::Debug::LogWarning("Collection: " + error);
    return;
  }
  Show(confirmationPopup, true);
  // Cancelling the pending hide gives a repeated save its full time: saves at 0 s and 1.5 s hide
  // the popup at 3.5 s, not at 2 s.
  CancelInvoke("DeactivateConfirmation");
  Invoke("DeactivateConfirmation", CONFIRMATION_SECONDS, [this] { DeactivateConfirmation(); });
}

void CollectionUi::DeactivateConfirmation() { Show(confirmationPopup, false); }
