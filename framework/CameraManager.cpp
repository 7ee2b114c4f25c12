#include "framework/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "progress/Progress.h"

namespace {
// A camera slot left unassigned is skipped, so the callers need no null checks.
void SetActive(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// Searches the active scene root by root and returns the first manager met; null without a
// runtime, an active scene or a manager.
CameraManager* CameraManager::Find() {
  eng::Runtime* rt = eng::Runtime::TryCurrent();
  if (!rt || !rt->scenes().active()) return nullptr;
  for (eng::GameObject* root : rt->scenes().active()->roots()) {
    if (auto* cm = root->GetComponentInChildren<CameraManager>(true)) return cm;
  }
  return nullptr;
}

void CameraManager::Start() {
  runtime().time().targetFrameRate = 60;
  // The starting mark that CharacterStandingCam compares the current milestone with.
  LastMileStone = Progress::Instance().CurrentMilestone();
}

void CameraManager::Switch(eng::GameObject* off, eng::GameObject* on) {
  // Off comes before on, so an object passed as both ends up active.
  SetActive(off, false);
  SetActive(on, true);
}

void CameraManager::SetDefaultBlend(float seconds) {
  if (!mainCamera) return;
  if (auto* brain = mainCamera->GetComponent<eng::CameraBrain>()) brain->defaultBlendTime = seconds;
}

void CameraManager::FilingCamera1() { Switch(cam1, cam3); }
void CameraManager::FilingCamera2() { Switch(cam3, cam4); }
void CameraManager::EndFiling() { Switch(cam4, cam3); }
void CameraManager::EndStencilPattern() { Switch(cam3, cam1); }
void CameraManager::EndStencilColor() { Switch(cam3, cam5); }
void CameraManager::CelebrationScreen() { Switch(cam5, cam5_1); }
void CameraManager::EndCelebrationCam() { Switch(cam5_1, cam6); }
void CameraManager::EndScoringCam() { Switch(cam6, cam1); }

void CameraManager::CharacterSittingCam() {
  // Set before the switch, so the one-second blend is in place when the view changes.
  SetDefaultBlend(1.0f);
  Switch(character_cam1, character_cam2);
  eng::Debug::Log("Setting hub camera ");
}

void CameraManager::CharacterStandingCam() {
  const int current = Progress::Instance().CurrentMilestone();
  eng::Debug::Log("Setting LastMileStone " + std::to_string(LastMileStone));
  eng::Debug::Log("Setting CurrentMilestone " + std::to_string(current));
  SetDefaultBlend(1.0f);
  Switch(character_cam2, character_cam1);
  // The mark only rises here: with 3 stored, a current milestone of 4 makes it 4, and 2 leaves it
  // at 3.
  if (current > LastMileStone) LastMileStone = current;
}

void CameraManager::DeactivateAllCameras() {
  // cam5_1, the two character cameras and mainCamera are not in this list and keep their state.
  for (eng::GameObject* cam : {cam1, cam2, cam3, cam4, cam5, cam6, camPainting, camMarblePainting}) SetActive(cam, false);
}

void CameraManager::OnBluringStarted() {
  DeactivateAllCameras();
  SetActive(cam3, true);
}

void CameraManager::OnPaintingStarted() {
  DeactivateAllCameras();
  SetActive(Progress::Instance().IS_LayeredNails_LEVEL() ? cam3 : camPainting, true);
}

void CameraManager::OnStepStarted(MarblePaintingSubState state) {
  if (state != MarblePaintingSubState::Pouring) return;
  DeactivateAllCameras();
  SetActive(camMarblePainting, true);
}

void CameraManager::OnStepFinished(MarblePaintingSubState state) {
  // The marble view chosen when Pouring starts is left only here, when Dipping ends; other steps
  // change nothing.
  if (state != MarblePaintingSubState::Dipping) return;
  DeactivateAllCameras();
  SetActive(cam3, true);
}
