#pragma once
// What the four phase states share: tool input, the running mini-level count and the screen
// panels' "ProgressFiller" bars.
namespace eng {
class GameObject;
}

namespace phase_steps {

// While off, touches do not reach the tool callbacks.
void SetToolInput(bool on);
// Raises and saves the count of tool mini levels started over the whole game.
void RaiseMiniLevel();
// Empties the panel's "ProgressFiller" bar.
void ResetProgressFiller(eng::GameObject* panel);

// Seconds between two completion polls of a phase.
inline constexpr float kPollPeriod = 0.1f;

}  // namespace phase_steps
