#pragma once
// Tells the player, once per run, that progress cannot be saved: the data folder is read-only or
// full, or the store on disk could not be read and is kept aside. The game plays on with the
// progress in memory and the store keeps trying to write at every frame; a run of failures after
// a success is not shown again, the log says it. Made with the first scene, it lives for the
// whole run; a second one takes its object with it.
#include "engine/core/Component.h"

class SaveFailureNotice : public eng::ComponentOf<SaveFailureNotice> {
 public:
  // Localisation key of the toast.
  static constexpr const char* TEXT_KEY = "progress_not_saved";

  static SaveFailureNotice* instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
  bool wasFailing_ = false;
};
