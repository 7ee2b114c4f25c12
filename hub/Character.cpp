#include "hub/Character.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "hub/CharacterAnimationNames.h"
#include "hub/CharacterHandler.h"
#include "hub/HubState.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"

namespace {

// Sets a material's colour; a material that glows a little (skin) keeps its glow in proportion.
void Tint(eng::Material& m, const eng::Color& c) {
  // The old colour must be read before SetMainColor replaces it, since the glow is scaled by it.
  // For example, a red glow of 0.2 on an old red of 0.8 is a ratio of 0.25, so a new red of 0.4
  // glows at 0.1. A channel whose old value is 0 gets no glow, which also avoids dividing by zero.
  const eng::Color old = m.color();
  if (m.HasProperty("_EmissionColor") && m.IsKeywordEnabled("_EMISSION")) {
    const eng::Color glow = m.GetColor("_EmissionColor");
    auto ratio = [](float g, float o) { return o > 0.0f ? g / o : 0.0f; };
    m.SetColor("_EmissionColor", eng::Color(c.r * ratio(glow.r, old.r), c.g * ratio(glow.g, old.g),
                                            c.b * ratio(glow.b, old.b), 1.0f));
  }
  m.SetMainColor(c);
}

HubState* FindHubState(eng::Runtime& rt) {
  eng::Scene* scene = rt.scenes().active();
  if (!scene) return nullptr;
  for (eng::GameObject* root : scene->roots()) {
    if (auto* hub = root->GetComponentInChildren<HubState>(true)) return hub;
  }
  return nullptr;
}

}  // namespace

void Character::Awake() {
  // The reward sequencer's completion needs no reaction from her; the hub's entry event does.
  hubState = FindHubState(runtime());
  hubWatch_ = hubState;
  isSpawned = true;
  SetCharacter();
  if (hubState) {
    hubState->OnHubEntered.Add(this, &Character::OnHubEntered);
  } else {
    eng::Debug::LogWarning("Character: no hub in the scene; this customer will not react to hub entries");
  }
  myMilestone = Progress::Instance().CurrentMilestone();
  CelebrationState::HandHeldUp.Add(this, &Character::OnHandHeldUp);
}

void Character::OnEnable() {
  eng::Animator* anim = animator();
  if (!anim || visit_ == Visit::WalkingIn) return;
  anim->Play(character_animation::kSittingState);
  if (visit_ == Visit::WalkingOut) anim->SetBool(character_animation::kWalkOut, true);
  if (visit_ == Visit::Skipped) anim->SetBool(character_animation::kSkipWalkOut, true);
}

void Character::OnDestroy() {
  if (HubState* hub = hubWatch_.get()) hub->OnHubEntered.Remove(this, &Character::OnHubEntered);
  CelebrationState::HandHeldUp.Remove(this, &Character::OnHandHeldUp);
}

// The customer of the level holds up her hand; one already leaving keeps hers.
void Character::OnHandHeldUp(bool up) {
  const bool leaving = visit_ == Visit::WalkingOut || visit_ == Visit::Skipped;
  if (heldUpForearm) heldUpForearm->SetActive(!(up && !leaving));
}

void Character::OnAnimationEvent(std::string_view function) {
  if (function == character_animation::kMovedIn) CharacterMovedIn();
  else if (function == character_animation::kSitting) CharacterSitting();
  else if (function == character_animation::kHappyConfetti) HappyConfetti();
  else if (function == character_animation::kMovedOut) CharacterMovedOut();
}

// ---- dressing -----------------------------------------------------------------------------

namespace {
int Pick(eng::Random& random, std::size_t count) {
  return count == 0 ? -1 : random.Range(0, static_cast<int>(count));
}
template <class T>
T* At(const std::vector<eng::Ref<T>>& items, int i) {
  return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : nullptr;
}
}  // namespace

// Picks top, bottom, hair, hair colour, eyes and then the outfit colours, recording each index in
// outfit_. The draws share one generator, so changing their order changes the look that a given
// random sequence produces.
void Character::SetCharacter() {
  eng::Random& random = runtime().random();
  outfit_ = {};
  outfit_.top = Pick(random, topStyle.size());
  outfit_.bottom = Pick(random, bottomStyle.size());
  outfit_.hair = Pick(random, hairStyle.size());
  // The chosen styles are switched on but the others are not switched off, so this relies on the
  // template's styles starting out inactive.
  for (eng::GameObject* style : {At(topStyle, outfit_.top), At(bottomStyle, outfit_.bottom), At(hairStyle, outfit_.hair)}) {
    if (style) style->SetActive(true);
  }
  Dress(At(hairStyle, outfit_.hair), hairColor, outfit_.hairColor, "Hair");
  SetSkin();
  outfit_.eyes = Pick(random, eyesMaterial.size());
  if (outfit_.eyes >= 0) {
    for (eng::Renderer* eye : eyesMeshRenderer) {
      if (eye) eye->SetSharedMaterial(eyesMaterial[outfit_.eyes]);
    }
  }
  // Special customers keep the outfit colours of their template.
  if (!Progress::Instance().IS_VIP_LEVEL()) {
    Dress(At(topStyle, outfit_.top), topsColor, outfit_.topColor, "Cloth");
    Dress(At(bottomStyle, outfit_.bottom), bottomsColor, outfit_.bottomColor, "Cloth");
  }
  if (topStyle.empty() || bottomStyle.empty() || hairStyle.empty()) {
    eng::Debug::LogWarning("Character: the template lacks tops, bottoms or hair styles; she arrives as she is");
  }
}

// Colours the style's parts made of `material` with a random colour of `colors`.
void Character::Dress(eng::GameObject* style, const std::vector<eng::Color>& colors, int& pick, const char* material) {
  // The colour is drawn before the style is checked, so a missing style still uses up a draw and
  // records an index.
  pick = Pick(runtime().random(), colors.size());
  if (!style || pick < 0) return;
  for (eng::Renderer* r : style->GetComponentsInChildren<eng::Renderer>(true)) {
    auto shared = r->sharedMaterial();
    // Only parts whose material has this name are coloured; the rest of the style keeps its look.
    if (shared && shared->name == material) Tint(*r->material(), colors[pick]);
  }
}

void Character::SetSkin() {
  // The empty check also protects the clamp below, whose upper bound would otherwise be -1.
  if (skinColor.empty() || skinnedMeshRenderer.empty() || !skinnedMeshRenderer.front()) return;
  const int wanted = Progress::Instance().skinColorForNextCharacter;
  // With five tones, a wanted 7 becomes 4 and a wanted -1 becomes 0.
  const int tone = std::clamp(wanted, 0, static_cast<int>(skinColor.size()) - 1);
  if (tone != wanted) {
    eng::Debug::LogWarning("Character: skin colour " + std::to_string(wanted) + " is not one of the " +
                           std::to_string(skinColor.size()) + "; using " + std::to_string(tone));
  }
  outfit_.skin = tone;
  // One skin of her own, shared by all her skin parts (the template's stays as it is).
  auto source = skinnedMeshRenderer.front()->sharedMaterial();
  if (!source) return;
  auto skin = std::make_shared<eng::Material>(*source);
  Tint(*skin, skinColor[tone]);
  for (eng::Renderer* r : skinnedMeshRenderer) {
    if (r) r->SetSharedMaterial(skin);
  }
}

// ---- the visit ----------------------------------------------------------------------------

void Character::OnHubEntered() {
  // If she arrived at milestone 3 and the current one is 4, she is destroyed without a walk-out.
  // If it is still 3, she walks out after kWalkOutDelay and the camera goes to its standing view.
  if (myMilestone < Progress::Instance().CurrentMilestone()) {
    eng::Debug::Log("pppp Its a new day");
    eng::Destroy(gameObject());
    return;
  }
  eng::Debug::Log("pppp Its an old day");
  Invoke("WalkOut", kWalkOutDelay, [this] {
    MoveCharaterOut();
    if (CharacterHandler* handler = Handler()) handler->StandingCamera();
  });
}

void Character::MoveCharaterOut() {
  eng::Debug::Log("<---> move character out");
  visit_ = Visit::WalkingOut;
  if (eng::Animator* anim = animator()) anim->SetBool(character_animation::kWalkOut, true);
}

void Character::SkipCharacter() {
  visit_ = Visit::Skipped;
  if (eng::Animator* anim = animator()) anim->SetBool(character_animation::kSkipWalkOut, true);
}

void Character::CharacterMovedIn() {
  // Only a customer still walking in becomes Arrived, so an event that comes late does not
  // overwrite WalkingOut or Skipped. The handler is told in either case.
  if (visit_ == Visit::WalkingIn) visit_ = Visit::Arrived;
  if (CharacterHandler* handler = Handler()) handler->PlayerEntered();
}

void Character::CharacterSitting() {
  // A player who taps Play while she is still walking in is already at the work table: her
  // sitting down must not pull the camera back to the salon front.
  if (hubState && hubState->IsLeftForAnotherScreen()) return;
  if (CharacterHandler* handler = Handler()) handler->CharacterSitting();
}

void Character::HappyConfetti() {
  if (CharacterHandler* handler = Handler()) handler->HappyConfetti();
}

// The end of the walk-out animation removes her, so without this event she would stay in the scene
// until a hub entry at a later milestone.
void Character::CharacterMovedOut() { eng::Destroy(gameObject()); }

// Looked up on the direct parent at each call; the result is null when she has no parent or the
// parent has no handler, so callers check it.
CharacterHandler* Character::Handler() const {
  eng::Transform* parent = transform().parent();
  return parent ? parent->gameObject()->GetComponent<CharacterHandler>() : nullptr;
}

eng::Animator* Character::animator() const { return GetComponent<eng::Animator>(); }
