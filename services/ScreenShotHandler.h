#pragma once
// Takes the snapshot of a finished nail: the nail area of the last drawn frame, written as a PNG
// ("snap_NNNN.png") into the snapshot folder of the media folder, where the collection reads
// it. Without a screen to read (the headless backend draws nothing) or without a media folder
// the snapshot is skipped with a log line. One per run.
#include <filesystem>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ScreenShotHandler : public eng::ComponentOf<ScreenShotHandler> {
 public:
  static ScreenShotHandler* instance();

  // The cut-out area, in fractions of the screen (x, y from the bottom-left, width, height):
  // a square around the nail as the close-up cameras frame it.
  glm::vec4 captureArea{0.12f, 0.28f, 0.76f, 0.0f};  // height 0: as tall as it is wide
  // Where snapshots go; empty: the current run's snapshot folder.
  std::filesystem::path folder;

  // Raised with the file written.
  eng::Event<const std::filesystem::path&> OnSnapshotWritten;

  void Awake() override;
  void OnDestroy() override;

  // Captures the cut-out area and writes it; the file written, or empty when skipped.
  std::filesystem::path TakeScreenShot();
  // The cut-out area in screen pixels for a screen of this size.
  glm::ivec4 CaptureRect(int screenWidth, int screenHeight) const;
};
