#pragma once
// A keyframed animation: curves bound to properties of the animated object and its children,
// and named events at clip times. Played by an Animator through an AnimatorController state.
//
//   auto walkIn = std::make_shared<eng::AnimationClip>("walk_in");
//   walkIn->AddCurve(eng::AnimationBinding::LocalPosition("", 2), eng::AnimationCurve::Linear(0, -6, 2, 0));
//   walkIn->AddCurve(eng::AnimationBinding::LocalEuler("Body/Arm", 0), armSwing);
//   walkIn->AddEvent(2.0f, "CharacterMovedIn");
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Assets.h"

namespace eng {

enum class AnimatedProperty {
  LocalPosition,     // component 0..2 = x, y, z
  LocalEuler,        // degrees, component 0..2
  LocalScale,        // component 0..2
  Active,            // above 0.5: active
  BlendShapeWeight,  // blend shape `index` of the SkinnedMeshRenderer, 0..100
  MaterialFloat,     // float `property` of every material of the Renderer
  MaterialColor,     // channel `index` (0..3 = r, g, b, a) of colour `property`
};

// Which property of which object a curve drives. `path` names a descendant of the animator's
// object by child names ("Body/Arm/Hand"); empty is the animator's own object.
struct AnimationBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  int index = 0;
  std::string propertyName;

  static AnimationBinding LocalPosition(std::string path, int axis) { return {std::move(path), AnimatedProperty::LocalPosition, axis, {}}; }
  static AnimationBinding LocalEuler(std::string path, int axis) { return {std::move(path), AnimatedProperty::LocalEuler, axis, {}}; }
  static AnimationBinding LocalScale(std::string path, int axis) { return {std::move(path), AnimatedProperty::LocalScale, axis, {}}; }
  static AnimationBinding Active(std::string path) { return {std::move(path), AnimatedProperty::Active, 0, {}}; }
  static AnimationBinding BlendShape(std::string path, int shapeIndex) { return {std::move(path), AnimatedProperty::BlendShapeWeight, shapeIndex, {}}; }
  static AnimationBinding MaterialFloat(std::string path, std::string property) { return {std::move(path), AnimatedProperty::MaterialFloat, 0, std::move(property)}; }
  static AnimationBinding MaterialColor(std::string path, std::string property, int channel) { return {std::move(path), AnimatedProperty::MaterialColor, channel, std::move(property)}; }

  bool operator==(const AnimationBinding&) const = default;
  std::string Describe() const;
};

struct AnimationCurveBinding {
  AnimationBinding binding;
  AnimationCurve curve;
};

// Calls `function` on the animated object's listeners when playback passes `time` seconds.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

class AnimationClip : public Asset {
 public:
  explicit AnimationClip(std::string name = {}, bool loop = false) : name(std::move(name)), loop(loop) {}

  std::string name;
  bool loop = false;  // otherwise the last pose holds once the clip ends

  // Adds a curve; a second curve for the same binding replaces the first.
  void AddCurve(AnimationBinding binding, AnimationCurve curve);
  void AddEvent(float time, std::string function);

  // The explicit length, or the time of the last key or event.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }

  // The clip time shown after `seconds` of playback (wrapped when looping, held at the end).
  float ClipTime(double seconds) const;

  const std::vector<AnimationCurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::vector<AnimationCurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1.0f;
};

}  // namespace eng
