#pragma once
// Switches between the scene's preset camera views; the main camera's brain then blends to the
// newly active view over its default blend time.
#include <array>

#include "engine/core/Component.h"
#include "progress/MarblePaintingSubState.h"

class CameraManager : public eng::ComponentOf<CameraManager> {
 public:
  eng::Ref<eng::GameObject> cam1;    // work view of the level
  eng::Ref<eng::GameObject> cam2;    // extra view, only ever switched off
  eng::Ref<eng::GameObject> cam3;    // close view: filing, stencils, blurring, layered nails
  eng::Ref<eng::GameObject> cam4;    // second filing view
  eng::Ref<eng::GameObject> cam5;    // after the decoration phase
  eng::Ref<eng::GameObject> cam5_1;  // celebration
  eng::Ref<eng::GameObject> cam6;    // scoring
  eng::Ref<eng::GameObject> camPainting;
  eng::Ref<eng::GameObject> camMarblePainting;
  eng::Ref<eng::GameObject> character_cam1;  // hub: customer standing
  eng::Ref<eng::GameObject> character_cam2;  // hub: customer sitting
  eng::Ref<eng::GameObject> mainCamera;      // carries the camera brain
  int LastMileStone = 0;

  static CameraManager* Find();

  void Start() override;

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
