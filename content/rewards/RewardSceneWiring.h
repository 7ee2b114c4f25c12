#pragma once
// The reward phases of the game scene: the control and its six phase states on one object, the
// reward screens on the main canvas, the hand held up for the celebration, the camera views,
// and the coin header the coins fly into.
namespace eng {
class GameObject;
}
class CameraManager;
class PlayPhasesControl;
class RewardPhasesControl;
struct MainScreens;
struct SalonStage;

RewardPhasesControl* BuildRewardPhases(eng::GameObject* object, const MainScreens& screens, const SalonStage& stage,
                                       eng::GameObject* allFingersHand, PlayPhasesControl* playPhases,
                                       CameraManager* cameras);
