#pragma once
// A small sanding bench: a handler with one dirty-nail template of N flakes in a row, the tip of
// the machine (a trigger with its contact handler) that the test moves over them, the bar, the
// sound players and a haptics device that records its impacts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "preparation/DirtParticles.h"
#include "preparation/Particles.h"
#include "preparation/SandingHandler.h"
#include "progress/Progress.h"

namespace sanding_test {

class SandingBench : public ::testing::Test {
 protected:
  static constexpr float kSpacing = 2.0f;

  SandingBench() : rt(Settings()) {
    eng::Physics::Install(rt);
    haptics = std::make_shared<eng::RecordingHaptics>();
    eng::Haptics::Install(haptics);
    Progress::Instance().SetHapticsStatus(true);
    Progress::Instance().SetSoundStatus(true);
    rt.scene().CreateObject("HapticsManager")->AddComponent<HapticsManager>();
    auto* sound = rt.scene().CreateObject("AudioController");
    audio = sound->AddComponent<AudioController>();
    audio->audioSource1 = sound->AddComponent<eng::AudioSource>();
    audio->audioSource2 = sound->AddComponent<eng::AudioSource>();
    audio->audioSource3 = sound->AddComponent<eng::AudioSource>();
    for (eng::AudioSource* s : {audio->audioSource1, audio->audioSource2, audio->audioSource3}) s->playOnAwake = false;
  }
  ~SandingBench() override { eng::Haptics::Install(nullptr); }

  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }

  // Two seconds of a quiet tone: long enough to still play when the test looks.
  static std::shared_ptr<eng::AudioClip> Clip() {
    return eng::AudioClip::FromFloat("clip", std::vector<float>(88200, 0.1f));
  }

  // Builds the step with a template of `bits` flakes at x = 0, kSpacing, 2 kSpacing, ... and shows it.
  void Build(int bits) {
    step = rt.scene().CreateObject("SandingStep");
    step->SetActive(false);
    auto* templates = step->CreateChild("Templates");
    templates->SetActive(false);
    auto* nail = templates->CreateChild("DirtyNail");
    for (int i = 0; i < bits; ++i) {
      auto* bit = nail->CreateChild("Bit" + std::to_string(i));
      bit->tag = "dirtNail";
      bit->transform().localPosition = {kSpacing * static_cast<float>(i), 0.0f, 0.0f};
      bit->AddComponent<eng::BoxCollider>(glm::vec3(0.4f));
      bit->AddComponent<eng::Rigidbody>()->SetKinematic(true);
      bit->AddComponent<DirtParticles>();
    }
    handler = step->AddComponent<SandingHandler>();
    handler->sandNails = {nail};
    handler->nailParent = &step->transform();
    auto* machine = step->CreateChild("SandingMachine");
    machine->transform().localPosition = {-10.0f, 0.0f, 0.0f};
    handler->tool = &machine->transform();
    machineSound = machine->AddComponent<eng::AudioSource>();
    machineSound->clip = Clip();
    machineSound->loop = true;
    machineSound->playOnAwake = false;
    handler->audio_sandMachine = machineSound;
    tipObject = machine->CreateChild("Tip");
    tipObject->AddComponent<eng::BoxCollider>(glm::vec3(0.5f))->isTrigger = true;
    tip = tipObject->AddComponent<Particles>();
    tip->sandingHandler = handler;
    tip->particleObj = tipObject->CreateChild("Dust");
    tip->particleObj->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
    tip->audioClips = {Clip(), Clip(), Clip(), Clip(), Clip()};
    handler->particles = tip;
    auto* bar = rt.scene().CreateObject("ProgressFiller");
    fill = bar->AddComponent<eng::Image>();
    handler->progressBar = bar;
    step->SetActive(true);
    rt.Frame(eng::Time::kFixedDeltaTime);
  }

  // Puts the tip on flake i (as it lies at the start) for a few physics steps.
  void TouchBit(int i) {
    tipObject->transform().SetPosition(step->transform().TransformPoint({kSpacing * static_cast<float>(i), 0.0f, 0.0f}));
    Steps(2);
    tipObject->transform().SetPosition({0.0f, 500.0f, 0.0f});
    Steps(1);
  }
  void Steps(int n) {
    for (int k = 0; k < n; ++k) rt.Frame(eng::Time::kFixedDeltaTime);
  }
  DirtParticles* Bit(int i) const { return handler->sandNail->transform().GetChild(i)->gameObject()->GetComponent<DirtParticles>(); }
  int MediumImpacts() const {
    int n = 0;
    for (auto s : haptics->impacts) n += s == eng::HapticStrength::Medium ? 1 : 0;
    return n;
  }
  bool AnyEffectPlaying() const {
    return audio->audioSource1->isPlaying() || audio->audioSource2->isPlaying() || audio->audioSource3->isPlaying();
  }

  eng::Runtime rt;
  std::shared_ptr<eng::RecordingHaptics> haptics;
  AudioController* audio = nullptr;
  eng::GameObject* step = nullptr;
  SandingHandler* handler = nullptr;
  eng::AudioSource* machineSound = nullptr;
  eng::GameObject* tipObject = nullptr;
  Particles* tip = nullptr;
  eng::Image* fill = nullptr;
};

}  // namespace sanding_test
