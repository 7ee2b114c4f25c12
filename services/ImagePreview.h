#pragma once
// Takes a snapshot each time its object is shown: put on a view that appears when there is
// something worth keeping (a finished hand held up), it fills the collection without a call
// from the code that shows the view.
#include "engine/core/Component.h"

class ScreenShotHandler;

class ImagePreview : public eng::ComponentOf<ImagePreview> {
 public:
  // Null: the run's snapshot taker.
  eng::Ref<ScreenShotHandler> m_ScreenshotManager;

  void OnEnable() override;
};
