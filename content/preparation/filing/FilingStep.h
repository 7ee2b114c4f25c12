#pragma once
// The filing step of the play set: the file held over the worked nail, the dust of each pass,
// the holder the filing nail is created under, and on the filing screen the "tapAndHold" hint.
struct HandModel;
struct PlaySet;
class CameraManager;
namespace eng {
class GameObject;
}

// Builds "FilingStep" under the set's root (hidden) and registers the filing nail templates
// sized for the hand's worked nail. Fills set.filingStep and set.filingSystem.
void BuildFilingStep(PlaySet& set, const HandModel& hand);

// Joins the step to the filing screen (its bar and hint), the cameras and the steps before and
// after it.
void WireFilingStep(const PlaySet& set, eng::GameObject* filingPanel, CameraManager* cameras);
