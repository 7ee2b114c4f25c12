#pragma once
// Tweens of the things the game moves, scales and fades, on the current runtime:
//
//   eng::Tweens::MoveLocalY(tip->transform(), 600.0f, 1.0f).OnComplete([tip] { tip->SetActive(false); });
//   eng::Tweens::Fade(*overlayGroup, 0.0f, 0.4f).SetEase(eng::Ease::InOutSine);
//   eng::Tweens::Float([this] { return shown; }, [this](float v) { shown = v; Refresh(); }, 1.0f, 0.5f)
//       .SetLink(this);
//
// Every tween reads its start value when it starts playing (after its delay) and ends by itself
// when its target (the object of a transform, the component, the material) is destroyed: a
// tween never writes to a freed object. The default ease is OutQuad.
#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/core/Mathf.h"

namespace eng {

class CanvasGroup;
class GameObject;
class Graphic;
class Material;
class Object;
class RectTransform;
class Runtime;
class Transform;
class TweenSystem;

class Tweens {
 public:
  // Installs the system that plays tweens (done by the first tween when not called).
  static TweenSystem& Install(Runtime& runtime);

  // Transforms (the target is the transform's object).
  static Tween Move(Transform& t, glm::vec3 worldPosition, float duration);
  static Tween MoveLocal(Transform& t, glm::vec3 localPosition, float duration);
  static Tween MoveLocalX(Transform& t, float x, float duration);
  static Tween MoveLocalY(Transform& t, float y, float duration);
  static Tween MoveLocalZ(Transform& t, float z, float duration);
  static Tween Scale(Transform& t, glm::vec3 scale, float duration);
  static Tween Scale(Transform& t, float uniformScale, float duration);
  // Local Euler angles in degrees, blended angle by angle: 0 -> 720 turns twice.
  static Tween RotateEuler(Transform& t, glm::vec3 localDegrees, float duration);
  // Local and world rotation along the shortest arc.
  static Tween RotateLocal(Transform& t, glm::quat localRotation, float duration);
  static Tween Rotate(Transform& t, glm::quat worldRotation, float duration);

  // UI.
  static Tween AnchorPos(RectTransform& rect, glm::vec2 anchoredPosition, float duration);
  static Tween SizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float duration);
  static Tween ColorTo(Graphic& graphic, Color color, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);

  // Material properties (the target is the material; the tween ends when it is released).
  static Tween MaterialColor(const std::shared_ptr<Material>& material, std::string_view property, Color color,
                             float duration);
  static Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string_view property, float value,
                             float duration);

  // Any value. Link the tween (SetLink) to the component whose state the setter writes.
  static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
  static Tween Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter);
  static Tween Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter);
  static Tween Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter);
  // Nothing but time: a timer that can use every tween option (OnComplete, SetLink, Kill).
  static Tween Delay(float seconds);

  static Sequence NewSequence();

  // Control by target or by SetId name; each answers how many running tweens it reached. A
  // transform's tweens have its object as their target.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int Kill(const Material* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(const Object* target);
  static int Pause(std::string_view id);
  static int Play(const Object* target);
  static int Play(std::string_view id);
  static bool IsTweening(const Object* target);
  static bool IsTweening(std::string_view id);
  static int ActiveCount();
};

}  // namespace eng
