#pragma once
// The collection: the snapshots of the player's finished nails (with the like counter, and a
// button on each to save it to the pictures folder), and the catalogues of powders and nail
// shapes. Snapshot thumbnails are decoded once per file and kept while the screen lives.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

class CollectionUi : public eng::ComponentOf<CollectionUi> {
 public:
  static constexpr float CONFIRMATION_SECONDS = 2.0f;

  eng::Event<> OnBackClicked;

  std::vector<eng::Ref<eng::Image>> snapShots;
  eng::Ref<eng::GameObject> backgrnd_snaps;
  eng::Ref<eng::GameObject> panel_nail;
  eng::Ref<eng::GameObject> panel_powder;
  eng::Ref<eng::GameObject> panel_snaps;
  // Templates: a powder entry is an image with a button and a child "text"; a nail entry has
  // children "img" and "text"; a snapshot entry has "img" and "filePath" (the file name) and a
  // save button "SaveButton".
  eng::Ref<eng::GameObject> pf_powder;
  eng::Ref<eng::GameObject> pf_nail;
  eng::Ref<eng::GameObject> pf_snaps;
  eng::Ref<eng::GameObject> content_nail;
  eng::Ref<eng::GameObject> content_powder;
  eng::Ref<eng::GameObject> content_snaps;
  eng::Ref<eng::GameObject> nailTab_active;
  eng::Ref<eng::GameObject> powderTab_active;
  eng::Ref<eng::GameObject> snapTab_active;
  // Children "text" and "progress"; the snapshot block's text is the like count.
  eng::Ref<eng::GameObject> progress_nail;
  eng::Ref<eng::GameObject> progress_powder;
  eng::Ref<eng::GameObject> progress_snap;
  eng::Ref<eng::GameObject> confirmationPopup;
  // Shown over the snapshot page while it has no snapshot (may be null).
  eng::Ref<eng::GameObject> emptySnapsNote;
  int powder_progress = 0;
  int nail_progress = 0;

  // Where snapshots are read from and saved to; empty: the current run's snapshot folder and
  // the player's pictures folder.
  std::filesystem::path snapshotFolder;
  std::filesystem::path picturesFolder;

  void Awake() override;
  void OnEnable() override;

  void PowderTab();
  void NailTab();
  void SnapTab();
  void LoadAllSnapsFromPersistencePath();
  void SaveToGallary(const std::string& filename);
  void DeactivateConfirmation();
  void OnBackButtonClicked() { OnBackClicked(); }

  // Files decoded so far (kept across visits), for the screen's owner and tests.
  int decodedFiles() const { return decodedFiles_; }

 private:
  struct Cached {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<eng::Sprite> sprite;  // null: the file could not be shown
  };
  void BuildCatalogue();
  void ShowTab(int tab);
  // `unlockDayOfLocked(i)`: the day entry i unlocks when it is locked now, else 0.
  void CountEntries(eng::GameObject* content, eng::GameObject* progress, int& count,
                    const std::function<int(int)>& unlockDayOfLocked);
  std::shared_ptr<eng::Sprite> SnapSprite(const std::filesystem::path& file);
  void AddSnapEntry(const std::shared_ptr<eng::Sprite>& sprite, const std::string& name);
  std::filesystem::path Folder() const;

  std::map<std::string, Cached> cache_;
  int decodedFiles_ = 0;
};
