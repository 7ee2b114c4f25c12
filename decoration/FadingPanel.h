#pragma once
// The fade both painting panels use (the painting controls and the blur pass's): a panel that is
// open takes touches and fades in, a closed one lets touches through and fades out.
namespace eng {
class CanvasGroup;
}

namespace fading_panel {

void SetOpen(eng::CanvasGroup* group, bool open);
// One frame of the fade towards open or closed, at `speed` alpha per second.
void Step(eng::CanvasGroup* group, bool open, float deltaTime, float speed);

}  // namespace fading_panel
