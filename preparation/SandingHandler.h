#pragma once
// The sanding step on the work table: dresses the machine in the equipped skin, lays a dirty nail
// over the clean one, counts the bits the machine knocks off and fills the bar; when nearly all
// are gone it reports the step done, and on the phase's signal drives the machine off the table.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Image;
class Renderer;
class Transform;
}  // namespace eng
class Particles;

class SandingHandler : public eng::ComponentOf<SandingHandler> {
 public:
  static constexpr const char* kMachineMaterialFolder = "Prefab/Tools/MachineMats/";
  // The bar's value beyond which the nail counts as sanded.
  static constexpr float kCompletion = 0.975f;

  std::vector<eng::Ref<eng::GameObject>> sandNails;      // dirty-nail templates; all children are bits
  std::vector<eng::Ref<eng::GameObject>> softSandNails;  // a second set of templates, kept for later
  eng::Ref<eng::GameObject> sandNail;          // this level's dirty nail
  eng::Ref<eng::Transform> nailParent;
  eng::Ref<eng::GameObject> normalNail;        // the clean nail under the dirt
  int totalSandParticles = 0;
  int currentSandParticles = 1;
  eng::Ref<eng::GameObject> progressBar;       // carries the bar's fill image
  eng::Ref<eng::GameObject> tutorialLoop;      // the drag hint; its animator has "fadeOut"
  bool SANDING_DONE = false;
  eng::Ref<eng::Transform> tool;               // the machine
  glm::vec3 startPos{0.0f};
  bool moveMachineOut = false;
  float movement_periodCntr = 0.0f;
  float movement_period = 3.0f;
  // How fast the machine drives out along its own -x (world units per second).
  float moveOutSpeed = 10.0f;
  eng::Ref<eng::GameObject> particleEffect;    // the finishing effect
  eng::Ref<eng::AudioSource> audio_sandMachine;
  eng::Ref<eng::Renderer> machinePart1;
  eng::Ref<eng::Renderer> machinePart2;
  eng::Ref<Particles> particles;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void CountRemovedParticles();
  void RemoveUsedNail();
  void DisableParticleEffect();
  void FadeoutTutorialLoop();
  void DelayTutorialLoop();
  // Development cheat: the step reports the nail sanded.
  void ReportDoneForDevelopment() { SANDING_DONE = true; }


 private:
  void DressMachine();
  void CreateDirtyNail();
  eng::Image* barFill() const;
};
