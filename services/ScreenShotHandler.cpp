#include "services/ScreenShotHandler.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ScreenCapture.h"
#include "services/CollectionSnapshots.h"

namespace fs = std::filesystem;

ScreenShotHandler* ScreenShotHandler::instance() { return eng::OneInstance<ScreenShotHandler>::Get(); }

void ScreenShotHandler::Awake() {
  eng::OneInstance<ScreenShotHandler>::Claim(this, eng::InstanceRule::KeepFirst,
                                             "ScreenShotHandler: a second one removes itself");
}

void ScreenShotHandler::OnDestroy() { eng::OneInstance<ScreenShotHandler>::Release(this); }

glm::ivec4 ScreenShotHandler::CaptureRect(int screenWidth, int screenHeight) const {
  // With the default area, a 1000 x 2000 screen gives x 120, y 560 and 760 x 760. The zero height
  // takes the width in pixels, not a share of the screen height, which keeps the area square.
  const int w = static_cast<int>(captureArea.z * screenWidth);
  const int h = captureArea.w > 0.0f ? static_cast<int>(captureArea.w * screenHeight) : w;
  const int x = static_cast<int>(captureArea.x * screenWidth);
  const int y = static_cast<int>(captureArea.y * screenHeight);
  // Cuts off what would pass the right or top edge: at 2000 x 1000 the default area starts at y
  // 280 and wants 1520 rows, but 720 are left.
  return {x, y, std::min(w, screenWidth - x), std::min(h, screenHeight - y)};
}

fs::path ScreenShotHandler::TakeScreenShot() {
  eng::Debug::Log("--- gg taking snap shot ");
  const fs::path dir = folder.empty() ? snapshots::CurrentFolder() : folder;
  if (dir.empty()) {
    eng::Debug::LogWarning("Snapshot skipped: this run has no media folder");
    return {};
  }
  const eng::ScreenCapture& capture = eng::ScreenCapture::Of(runtime());
  if (!capture.available()) {
    eng::Debug::LogWarning("Snapshot skipped: nothing is drawn in a headless run");
    return {};
  }
  const eng::Input& input = runtime().input();
  auto picture = capture.Capture(CaptureRect(input.screenWidth(), input.screenHeight()));
  if (!picture) {
    eng::Debug::LogWarning("Snapshot skipped: the screen could not be read");
    return {};
  }
  std::error_code ec;
  // The error_code overload keeps a failed folder creation from throwing.
  fs::create_directories(dir, ec);
  // Written under a name the collection does not list, then renamed: a half-written file is
  // never shown.
  const fs::path file = dir / snapshots::NextFileName(dir);
  // Placed in the target folder so that the rename stays on one file system; a rename across two
  // would fail.
  const fs::path partial = dir / ".writing.png";
  if (!eng::ImageFile::WritePng(*picture, partial, true)) return {};
  fs::rename(partial, file, ec);
  if (ec) {
    // The message has to be built before the remove below, which overwrites ec.
    eng::Debug::LogError("Snapshot: could not store " + file.string() + ": " + ec.message());
    fs::remove(partial, ec);
    return {};
  }
  eng::Debug::Log("Snapshot written: " + file.string());
  // Raised after the rename, so listeners get the final name and not the temporary one.
  OnSnapshotWritten.Invoke(file);
  return file;
}
