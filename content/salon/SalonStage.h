#pragma once
// The 3D salon of the game scene, built by code: the room (walls, floor, furniture, decor), the
// lights, the main camera with its brain and the preset views the game switches between.
//
// Units are metres; y is up. The customer comes in through the door in the back wall and sits
// facing -z at the manicure table; the player works from the -z side of the table. The customer's
// hand lies on the hand rest with its fingers pointing towards the player.
//
// Salon upgrade levels (1-based, as saved): interior 1..6, wall 1..5, floor 1..5. Level 1 is the
// starting salon; every level above it changes the room (see ApplySalonLevels).
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng
class CameraManager;

inline constexpr int kSalonInteriorLevels = 6;
inline constexpr int kSalonWallLevels = 5;
inline constexpr int kSalonFloorLevels = 5;

struct SalonStage {
  eng::GameObject* root = nullptr;        // "SalonStage"
  eng::GameObject* mainCamera = nullptr;  // "Main Camera": Camera + CameraBrain (default blend 1 s)
  eng::GameObject* keyLight = nullptr;

  // Preset views (eng::VirtualCamera), named like the CameraManager fields. Only
  // character_cam1 starts active.
  eng::GameObject* cam1 = nullptr;               // work view down at the hand rest
  eng::GameObject* cam2 = nullptr;               // extra: the table from higher up
  eng::GameObject* cam3 = nullptr;               // close on the worked nail
  eng::GameObject* cam4 = nullptr;               // the nail from the side (filing)
  eng::GameObject* cam5 = nullptr;               // the whole hand after decorating
  eng::GameObject* cam5_1 = nullptr;             // celebration: the raised hand, confetti (its child)
  eng::GameObject* cam6 = nullptr;               // scoring: hand and customer
  eng::GameObject* camPainting = nullptr;        // straight down on the nail, fingertip up
  eng::GameObject* camMarblePainting = nullptr;  // down into the water bowl
  eng::GameObject* character_cam1 = nullptr;     // hub: customer standing at the door
  eng::GameObject* character_cam2 = nullptr;     // hub: customer sitting at the table
  // The salon-upgrade screen's view of the whole room (inactive; not one of CameraManager's).
  eng::GameObject* salonCamera = nullptr;

  // Anchors. handRest: top of the cushion under the palm; forward (+z) runs from the wrist to
  // the fingertips, up is the back of the hand. nailSpot: the worked fingertip's nail, about
  // 15 cm along the fingers. handShowcase: where the five-finger hand is held up for the
  // celebration. customerStand: floor point in front of the door, facing into the room;
  // customerSit: the chair seat, facing the table. waterBowl: centre of the water surface
  // (waterRadius across) in the bowl beside the hand rest.
  eng::Transform* handRest = nullptr;
  eng::Transform* nailSpot = nullptr;
  eng::Transform* handShowcase = nullptr;
  eng::Transform* customerStand = nullptr;
  eng::Transform* customerSit = nullptr;
  eng::Transform* waterBowl = nullptr;
  float waterRadius = 0.0f;

  // Upgrade tracks. interior holds the furniture of level 1 and interiorPieces; piece i (from 0)
  // is shown once the interior level exceeds i + 1 and has its buy sparkle (a ParticleSystem
  // that plays on Play()) as first child. wall holds the wall meshes `walls`, which all share
  // one material. floor holds floor1 (level 1 planks) and floor2 (the upgraded floor).
  eng::GameObject* interior = nullptr;
  eng::GameObject* wall = nullptr;
  eng::GameObject* floor = nullptr;
  std::vector<eng::GameObject*> interiorPieces;
  std::vector<eng::GameObject*> walls;
  eng::GameObject* floor1 = nullptr;
  eng::GameObject* floor2 = nullptr;

  // Levels the room shows now (set by ApplySalonLevels).
  int interiorLevel = 1;
  int wallLevel = 1;
  int floorLevel = 1;

  // The eleven CameraManager views in field order (cam1, cam2, cam3, cam4, cam5, cam5_1, cam6,
  // camPainting, camMarblePainting, character_cam1, character_cam2).
  std::vector<eng::GameObject*> Views() const;

  // Materials per level, made on first use and kept so switching back and forth is cheap.
  std::vector<std::shared_ptr<eng::Material>> wallMaterials;   // index level - 1
  std::vector<std::shared_ptr<eng::Material>> floorMaterials;  // index level - 1
};

SalonStage BuildSalonStage(eng::Scene& scene);

// Merges the furniture, the trim and each interior piece (by itself) into a few static batches
// per material. Call it once the scene is complete: whatever is added to the furniture later
// (the customers' swinging door leaf) must already be in place, so it stays apart.
void BatchSalonStage(SalonStage& stage);

// Shows the room at these upgrade levels. A level outside its track's range is clamped to it
// (with a warning in the log).
void ApplySalonLevels(SalonStage& stage, int interiorLevel, int wallLevel, int floorLevel);

// The wall and floor look of one level (clamped like ApplySalonLevels), as a new material; what
// the stage gives `walls` and `floor1` / `floor2`.
std::shared_ptr<eng::Material> SalonWallMaterial(int wallLevel);
std::shared_ptr<eng::Material> SalonFloorMaterial(int floorLevel);

// Points the camera manager at the stage's views and main camera.
void WireCameraManager(const SalonStage& stage, CameraManager& manager);
