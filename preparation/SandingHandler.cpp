#include "preparation/SandingHandler.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "preparation/Particles.h"
#include "preparation/PreparationNames.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

void SandingHandler::Awake() {
  if (tool) startPos = tool->position();
}

void SandingHandler::OnEnable() {
  DressMachine();
  CreateDirtyNail();
  if (normalNail) normalNail->SetActive(true);
  // Has to follow CreateDirtyNail, since the total is the child count of the nail just spawned.
  // Without a nail it is 0, and the first counted bit then completes the step.
  totalSandParticles = sandNail ? sandNail->transform().childCount() : 0;
  currentSandParticles = 1;
  moveMachineOut = false;
  if (tool) tool->SetPosition(startPos);
  if (tutorialLoop) tutorialLoop->SetActive(true);
  SANDING_DONE = false;
  movement_periodCntr = 0.0f;
  if (audio_sandMachine && Progress::Instance().SoundStatus()) audio_sandMachine->Play();
}

// The equipped machine's skin, one copy shared by the two body parts.
void SandingHandler::DressMachine() {
  const int selected = Progress::Instance().SelectedMachine();
  // The selection counts from 1 and the enumeration from 0, so selection 1 loads the material of
  // index 0. A selection of 0 or above MACHINE_COUNT leaves the current skin on.
  const int index = selected - 1;
  if (index < 0 || index >= MACHINE_COUNT) {
    eng::Debug::LogWarning("Sanding: selected machine " + std::to_string(selected) + " is out of range, keeping the skin");
    return;
  }
  auto skin = runtime().assets().Load<eng::Material>(std::string(kMachineMaterialFolder) + ToString(static_cast<Machine>(index)));
  if (!skin) return;
  auto copy = std::make_shared<eng::Material>(*skin);
  for (eng::Renderer* part : {machinePart1, machinePart2}) {
    if (part) part->SetSharedMaterial(copy);
  }
}

void SandingHandler::CreateDirtyNail() {
  // A nail left over from an abandoned level goes first.
  if (sandNail) eng::Destroy(sandNail);
  sandNail = nullptr;
  if (sandNails.empty()) {
    eng::Debug::LogWarning("Sanding: no dirty-nail templates, the nail is clean from the start");
    return;
  }
  eng::GameObject* pick = runtime().random().Pick(sandNails);
  if (!pick || !gameObject()->scene()) return;
  sandNail = gameObject()->scene()->Instantiate(*pick, nailParent);
  sandNail->SetActive(true);
}

void SandingHandler::Update() {
  if (!moveMachineOut || !tool) return;
  const float dt = time().deltaTime;
  movement_periodCntr += dt;
  tool->Translate(glm::vec3(-moveOutSpeed * dt, 0.0f, 0.0f), false);
  // At the default 10 units per second and 3 seconds the machine travels about 30 units. Clearing
  // the counter gives a later drive its full time.
  if (movement_periodCntr > movement_period) {
    movement_periodCntr = 0.0f;
    moveMachineOut = false;
  }
}

eng::Image* SandingHandler::barFill() const {
  return progressBar ? progressBar->GetComponent<eng::Image>() : nullptr;
}

void SandingHandler::CountRemovedParticles() {
  if (SANDING_DONE) return;
  // The counter starts at 1, so the bar runs one bit ahead: with 100 bits the 97th call gives 98 /
  // 100 = 0.98, which passes 0.975 and ends the step.
  ++currentSandParticles;
  const float fill = totalSandParticles > 0
                         ? static_cast<float>(currentSandParticles) / static_cast<float>(totalSandParticles)
                         : 1.0f;
  // The bar shows at most full; the raw share decides completion.
  if (eng::Image* bar = barFill()) bar->fillAmount = fill > 1.0f ? 1.0f : fill;
  if (fill <= kCompletion) return;
  SANDING_DONE = true;
  if (audio_sandMachine) audio_sandMachine->Stop();
  if (particles) {
    if (eng::ParticleSystem* dust = particles->dust()) dust->Stop();
  }
}

void SandingHandler::RemoveUsedNail() {
  if (sandNail) eng::Destroy(sandNail);
  sandNail = nullptr;
}

void SandingHandler::DisableParticleEffect() {
  if (particleEffect) particleEffect->SetActive(false);
  eng::Debug::Log("<---> Remove particle effect");
}

void SandingHandler::FadeoutTutorialLoop() {
  if (!tutorialLoop) return;
  if (auto* animator = tutorialLoop->GetComponent<eng::Animator>()) animator->SetBool(preparation_animation::kFadeOut, true);
}

// Shows the hint at once; no timer runs here.
void SandingHandler::DelayTutorialLoop() {
  if (tutorialLoop) tutorialLoop->SetActive(true);
}

