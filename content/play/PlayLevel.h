#pragma once
// The level of the game scene: the 3D set on the salon's table, the play-phase screen, and the
// sequencers of the play and reward phases, wired to the play state.
namespace eng {
class Scene;
}
class CameraManager;
class GameplayState;
struct MainScreens;
struct SalonStage;

void BuildPlayLevel(eng::Scene& scene, GameplayState& play, const SalonStage& stage, const MainScreens& screens,
                    CameraManager* cameras);
