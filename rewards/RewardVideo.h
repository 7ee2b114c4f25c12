#pragma once
// What the reward screens share around their rewarded videos: playing one for the screen that
// offers it, and the video and skip buttons taking presses or not.
#include <functional>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace reward_video {

// Plays the placement's video; `watched` runs once it has been watched to the end, if `screen`
// is still up then. Without the publisher facade nothing plays and `noFacade` is logged.
void Play(eng::Component& screen, const char* placement, const char* noFacade, std::function<void()> watched);
// Whether the button takes presses; nothing happens for a missing button or one without a Button.
void SetInteractable(eng::GameObject* button, bool on);
// A video button shakes to draw the eye until its video has been watched.
void Shake(eng::GameObject* button, bool on);

}  // namespace reward_video
