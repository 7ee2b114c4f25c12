#pragma once
// The filing step: the player holds a finger on the screen and the file strokes along the new
// acrylic nail, one side after the other (right, left, upper edge, as many as the chosen shape
// needs), while the nail morphs into its shape through one blend shape per pass. Raises
// FILING_DONE for the phase state, which hands the filed nail on with MoveToNextStep.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {
class Image;
class SkinnedMeshRenderer;
}  // namespace eng
class CameraManager;
class FilingNailData;
class HapticsManager;
class PowderStepHandler;
class FiledNailReceiver;

class FilingSystem : public eng::ComponentOf<FilingSystem> {
 public:
  // Where the filing nail templates are, by nail shape name, and the file looks, by file name.
  static constexpr const char* kNailTemplateFolder = "Prefab/NailShapesPrefabs/Filing/";
  static constexpr const char* kFilerMaterialFolder = "Prefab/Tools/FilerMats/";
  // The blend weight a pass runs to, where the second, faster half starts, and its two steps.
  static constexpr float kFullWeight = 100.0f;
  static constexpr float kSlowHalf = 50.0f;
  static constexpr float kSlowStep = 0.9f;
  static constexpr float kFastStep = 1.4f;
  // Seconds: before filing is allowed, after the music comes back, between two light taps.
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kMusicResumeDelay = 1.0f;
  static constexpr float kHapticPeriod = 0.075f;

  eng::Ref<eng::GameObject> filingTool;
  eng::Ref<eng::GameObject> filingTool_child;
  eng::Ref<eng::GameObject> nail;
  float movement_period = 0.0f;
  float movement_speed = 0.0f;
  float movement_periodCntr = 0.0f;
  bool movingUp = true;
  float blendWeight = 0.0f;
  eng::Ref<eng::SkinnedMeshRenderer> skinnedMeshRenderer;
  bool filingDone = false;
  eng::Ref<eng::GameObject> particleEffect1;
  eng::Ref<eng::GameObject> particleEffect2;
  eng::Ref<eng::GameObject> particleEffect3;
  eng::Ref<eng::Transform> startPos;
  eng::Ref<eng::Transform> endPos;
  int filing_step = 0;
  eng::Ref<CameraManager> cameraManager;
  eng::Ref<eng::Transform> nailHolder;
  eng::Ref<FiledNailReceiver> stencilStepHandler;
  bool enableFiling = false;
  eng::Ref<eng::GameObject> tapAndHold;
  bool FILING_DONE = false;
  eng::Ref<eng::Image> progress_fill;
  float filingSpeed = 1.0f;
  eng::Ref<PowderStepHandler> powderStepHandler;
  std::shared_ptr<eng::AudioClip> audioClip;
  bool isFilerMoving = false;
  // The development cheat: the file works every pass as if the finger held it.
  bool filesItself = false;
  bool isVibrating = false;
  eng::Ref<HapticsManager> vibration;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  // Called when the phase is left: the filed nail goes to the decoration step.
  void MoveToNextStep();
  // The development cheat's way through filing: every pass files itself, at its usual pace.
  void ReportDoneForDevelopment() { filesItself = true; }
  // The services layer reports the game's music paused (true) or resumed (false).
  void OnMusicPaused(bool paused);

  // The filing nail's data, while one is on the hand.
  FilingNailData* nailData() const;
  int totalPasses() const;


 private:
  void StartMove(glm::vec2 screen);
  void Move(glm::vec2 screen);
  void EndMove(glm::vec2 screen);
  void CreateFilingNail();
  void ApplyFilerLook();
  void SetupPass();
  void ResetForPass();
  void FinishFiling();
  void FileOneUpdate(float dt);
  void Oscillate(float dt);
  void PlayHaptics();
  void DelayFiling();
  void ActivateFiling();
  void StartLightHaptic();
  void ShowDust(int pass, bool shown);
  void HideAllDust();
  void SetMarkerOut(bool out);
  void PlayFilingSound();
  void StopFilingSound();
  bool SoundPlaying() const;
  eng::GameObject* DustOf(int pass) const;
};
