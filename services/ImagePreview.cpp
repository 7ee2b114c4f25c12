#include "services/ImagePreview.h"

#include "services/ScreenShotHandler.h"

// The frame being shown is drawn only after this frame's updates: the capture waits for it.
void ImagePreview::OnEnable() {
  Invoke("Capture", 0.0f, [this] {
    ScreenShotHandler* shots = m_ScreenshotManager ? m_ScreenshotManager.get() : ScreenShotHandler::instance();
    if (shots) shots->TakeScreenShot();
  });
}
