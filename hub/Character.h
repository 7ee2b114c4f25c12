#pragma once
// One customer: she dresses herself at random when she arrives, walks in, sits down, cheers
// and walks out again through her Animator, whose clips call the four key-frame operations
// below. When the hub is entered again she walks out, or vanishes at once when a new day has
// begun since she came.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace eng {
class Animator;
class Renderer;
}  // namespace eng
class HubState;
class RewardPhasesControl;

class Character : public eng::ComponentOf<Character>, public eng::AnimationEventListener {
 public:
  static constexpr float kWalkOutDelay = 1.0f;

  // Outfit and hair variants: child objects, all inactive in the template.
  std::vector<eng::Ref<eng::GameObject>> topStyle;
  std::vector<eng::Ref<eng::GameObject>> bottomStyle;
  std::vector<eng::Ref<eng::GameObject>> hairStyle;
  std::vector<eng::Color> hairColor;
  std::vector<eng::Color> skinColor;  // at least six, indexed by the hub's skin pick
  std::vector<eng::Color> topsColor;
  std::vector<eng::Color> bottomsColor;
  std::vector<std::shared_ptr<eng::Material>> eyesMaterial;
  // Her forearm with the hand on the side whose hand the celebration shows: while the finished
  // hand is held up it takes their place at her elbow, so they are hidden meanwhile.
  eng::Ref<eng::GameObject> heldUpForearm;
  // Body parts that show skin (they share one material) and the eyes.
  std::vector<eng::Ref<eng::Renderer>> skinnedMeshRenderer;
  std::vector<eng::Ref<eng::Renderer>> eyesMeshRenderer;

  eng::Ref<RewardPhasesControl> mRewardPhasesControl;  // found when created, if the scene has one
  eng::Ref<HubState> hubState;                         // found when created
  bool isSpawned = false;
  int myMilestone = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnAnimationEvent(std::string_view function) override;

  void MoveCharaterOut();
  void SkipCharacter();

  // Animation key frames.
  void CharacterMovedIn();
  void CharacterSitting();
  void HappyConfetti();
  void CharacterMovedOut();

  // The picks of the last SetCharacter (-1: none), for whoever shows or checks the outfit.
  struct Outfit {
    int top = -1, bottom = -1, hair = -1, hairColor = -1, skin = -1, eyes = -1, topColor = -1, bottomColor = -1;
  };
  const Outfit& outfit() const { return outfit_; }

 private:
  // Where she is in her visit; an animator starts over each time it is switched on (the hub
  // scenery is hidden during a level), so she takes up her place again from this.
  enum class Visit { WalkingIn, Arrived, WalkingOut, Skipped };

  void SetCharacter();
  void Dress(eng::GameObject* style, const std::vector<eng::Color>& colors, int& pick, const char* material);
  void SetSkin();
  void OnHubEntered();
  void OnHandHeldUp(bool up);
  class CharacterHandler* Handler() const;
  eng::Animator* animator() const;

  Outfit outfit_;
  Visit visit_ = Visit::WalkingIn;
  eng::Handle<HubState> hubWatch_;
};
