#pragma once
// Switches between the scene's preset camera views; the main camera's brain then blends to the
// newly active view over its default blend time.
#include <array>

#include "engine/core/Component.h"
#include "progress/MarblePaintingSubState.h"

class CameraManager : public eng::ComponentOf<CameraManager> {
 public:
  eng::GameObject* cam1 = nullptr;    // work view of the level
  eng::GameObject* cam2 = nullptr;    // extra view, only ever switched off
  eng::GameObject* cam3 = nullptr;    // close view: filing, stencils, blurring, layered nails
  eng::GameObject* cam4 = nullptr;    // second filing view
  eng::GameObject* cam5 = nullptr;    // after the decoration phase
  eng::GameObject* cam5_1 = nullptr;  // celebration
  eng::GameObject* cam6 = nullptr;    // scoring
  eng::GameObject* camPainting = nullptr;
  eng::GameObject* camMarblePainting = nullptr;
  eng::GameObject* character_cam1 = nullptr;  // hub: customer standing
  eng::GameObject* character_cam2 = nullptr;  // hub: customer sitting
  eng::GameObject* mainCamera = nullptr;      // carries the camera brain
  int LastMileStone = 0;

  static CameraManager* Find();

  void Start() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  void FilingCamera1();
  void FilingCamera2();
  void EndFiling();
  void EndStencilPattern();
  void EndStencilColor();
  void CelebrationScreen();
  void EndCelebrationCam();
  void EndScoringCam();
  void CharacterSittingCam();
  void CharacterStandingCam();
  void OnBluringStarted();
  void OnPaintingStarted();
  void OnStepStarted(MarblePaintingSubState state);
  void OnStepFinished(MarblePaintingSubState state);
  void DeactivateAllCameras();

  // The default blend time of the main camera's brain.
  void SetDefaultBlend(float seconds);

 private:
  static void Switch(eng::GameObject* off, eng::GameObject* on);
};

// A marker component with no behaviour.
class CameraState : public eng::ComponentOf<CameraState> {};
