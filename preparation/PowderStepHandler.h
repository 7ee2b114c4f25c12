#pragma once
// The powdering step on the work table: the brush is dipped in the liquid and the chosen powder,
// a bead of acrylic is laid on the nail, the player brushes it into shape, and at the end the
// nail sparkles and the brush leaves the table. The animation clips of the step's animator call
// the three event operations below at their key frames.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "progress/GameEnums.h"

namespace eng {
class AudioClip;
class Material;
}  // namespace eng
class HapticsManager;
class ManipulateNailBlob;
class PowderingUiHandler;

class PowderStepHandler : public eng::ComponentOf<PowderStepHandler>, public eng::AnimationEventListener {
 public:
  static constexpr const char* kOutlinePath = "Prefab/NailShapesPrefabs/Outline/";
  static constexpr const char* kPowderPath = "Prefab/NailShapesPrefabs/Powder/";
  static constexpr const char* kPowderColorPath = "Prefab/PowderColor/";
  static constexpr const char* kGlowColorPath = "Prefab/PowderColor/GlowNail/";
  static constexpr const char* kStickerMatsPath = "Prefab/Tools/StickerMats/";
  static constexpr float kMoveOutSpeed = 10.0f;
  static constexpr float kGlitterGap = 0.2f;

  eng::Ref<HapticsManager> vibration;
  eng::Ref<eng::Transform> nailParent;
  // The blob of this level; null until a powder was chosen.
  eng::Ref<ManipulateNailBlob> mainPowder;
  eng::Ref<eng::GameObject> tempPowder;
  eng::Ref<eng::GameObject> nailOutline;
  NailShape selectedNailShape = NailShape::Oval;
  eng::Ref<eng::Transform> tempPowderHolder;
  eng::Ref<eng::Transform> marker;
  eng::Ref<eng::Transform> brush;
  eng::Ref<eng::Transform> toolRayCast;
  eng::Ref<eng::Transform> tool;
  eng::Ref<eng::GameObject> tinPowder;
  eng::Ref<eng::GameObject> tinSides;
  glm::vec3 brush_startPos{0.0f}, tool_startPos{0.0f}, marker_startPos{0.0f};
  bool moveMachineOut = false;
  float movement_periodCntr = 0.0f;
  float movement_period = 3.0f;
  std::shared_ptr<eng::Material> nailMaterial;
  eng::Ref<PowderingUiHandler> _powderUiHandler;
  std::shared_ptr<eng::AudioClip> audioClip;
  eng::Ref<eng::GameObject> avoidTouchPanel;
  eng::Ref<eng::GameObject> tutorialLoop;
  bool isPowderSelected = false;
  eng::Ref<eng::GameObject> sticker;
  std::array<eng::Ref<eng::GameObject>, 6> glitter{};
  // The close view over the nail: live from the laid bead until the step is left.
  eng::Ref<eng::GameObject> closeView;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnAnimationEvent(std::string_view function) override;

  void SpawnPowderNail(Powder powder, NailShape nailShape, bool glow);
  void ActivatePowderUi();
  void PowderDipped();
  void ActivateMainPowder();
  void ShowGlitterEffect();
  void RemoveUsedNail();
  // Development cheat: powder chosen, nail dipped and the blob fully shaped.
  void ReportDoneForDevelopment();


 private:
  eng::Coroutine GlitterSequence();
  void DressSticker();
  void DressTin(Powder powder);
  void MoveOut(float dt);
  void PlaySound() const;
  void Impact(bool heavy) const;
};
