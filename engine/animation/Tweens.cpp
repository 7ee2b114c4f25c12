/*
 * Builds tweens for transforms, UI, materials and plain values, and controls running ones by
 * target or id. Each value factory supplies a getter, a setter and a goal; a ValueTrack holds
 * them, and Start wraps the track in a TweenCore and adds it to the TweenSystem, so the handle
 * comes back scheduled but not yet played. The target's address serves as the key for Kill, Pause
 * and Play, and its token lets the core notice that the target was destroyed. The raw pointers
 * captured here rely on that check, which TweenCore::GoTo makes before it reaches the track.
 */
#include "engine/animation/Tweens.h"

#include <string>

#include "engine/animation/SequenceTrack.h"
#include "engine/animation/TweenCore.h"
#include "engine/animation/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

template <class T>
T Mix(const T& a, const T& b, float k) {
  // k is not limited to 0..1: from 0 to 10, k = 1.1 gives 11, which is how overshooting eases pass
  // the goal.
  return a + (b - a) * k;
}
template <>
glm::quat Mix(const glm::quat& a, const glm::quat& b, float k) {
  // slerp takes the shorter arc, so a 270 degree turn plays as 90 degrees the other way.
  return glm::normalize(glm::slerp(a, b, k));
}

template <class T>
T Offset(const T& base, const T& by) {
  return base + by;
}
template <>
glm::quat Offset(const glm::quat& base, const glm::quat& by) {
  // The offset multiplies on the right, so it turns about the axes of the base rotation, not those
  // of the parent.
  return base * by;
}

// A value read from and written to the target through two functions.
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(const T&)> set, T given)
      : get_(std::move(get)), set_(std::move(set)), given_(given), start_(given), end_(given) {}

  void Capture() override { captured_ = get_(); }
  void Resolve(bool from, bool relative) override {
    // Captured 10 and given 5 play 10 to 5; relative plays 10 to 15, from plays 5 to 10, and both
    // together 15 to 10. captured_ is left as it was, so Resolve can run again when an option
    // changes.
    const T other = relative ? Offset(captured_, given_) : given_;
    start_ = from ? other : captured_;
    end_ = from ? captured_ : other;
  }
  void Apply(float k) override { set_(Mix(start_, end_, k)); }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T given_;
  T captured_{};
  T start_, end_;
};

class IdleTrack final : public TweenTrack {
 public:
  void Apply(float) override {}
};

Tween Start(std::unique_ptr<TweenTrack> track, float duration, const Object* target) {
  auto core = std::make_shared<TweenCore>();
  core->track = std::move(track);
  core->duration = duration > 0.0f ? duration : 0.0f;
  // Without a target, key and token stay empty unless the caller fills in others, so Kill by
  // target cannot find the tween and SetLink has to tie it to an object's life.
  if (target) {
    core->targetKey = static_cast<const void*>(target);
    core->targetToken = target->token();
  }
  Tweens::Install(Runtime::Current()).Add(core);
  return Tween(core);
}

template <class T>
Tween StartValue(std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
                 const Object* target) {
  return Start(std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to), duration, target);
}

Tween StartOnMaterial(const std::shared_ptr<Material>& material, std::unique_ptr<TweenTrack> track, float duration) {
  Tween tween = Start(std::move(track), duration, nullptr);
  auto& core = *tween.core();
  core.targetKey = material.get();
  core.targetAsset = material;
  // An unset weak_ptr also reads as expired, so this flag tells TargetAlive which tweens have an
  // asset to watch.
  core.watchesAsset = true;
  return tween;
}

// Transform tweens are keyed by the game object, so one Kill reaches its moves, scales and
// rotations alike.
const Object* ObjectOf(const Transform& t) { return t.gameObject(); }

bool Matches(const TweenCore& c, const void* key) { return key && c.targetKey == key; }

}  // namespace

TweenSystem& Tweens::Install(Runtime& runtime) { return TweenSystem::Install(runtime); }

// --- transforms ---------------------------------------------------------------------------------

Tween Tweens::Move(Transform& t, glm::vec3 worldPosition, float duration) {
  // The position is read when the tween first plays, not here, so a delayed move starts from
  // wherever the object is by then.
  Transform* tr = &t;
  return StartValue<glm::vec3>([tr] { return tr->position(); }, [tr](const glm::vec3& v) { tr->SetPosition(v); },
                               worldPosition, duration, ObjectOf(t));
}

Tween Tweens::MoveLocal(Transform& t, glm::vec3 localPosition, float duration) {
  Transform* tr = &t;
  return StartValue<glm::vec3>([tr] { return tr->localPosition; }, [tr](const glm::vec3& v) { tr->localPosition = v; },
                               localPosition, duration, ObjectOf(t));
}

namespace {
// Writes one component and leaves the other two, so X and Y tweens with different eases can run
// together; a MoveLocal on the same object writes all three and would compete with them.
Tween MoveLocalAxis(Transform& t, int axis, float value, float duration) {
  Transform* tr = &t;
  return StartValue<float>([tr, axis] { return tr->localPosition[axis]; },
                           [tr, axis](const float& v) { tr->localPosition[axis] = v; }, value, duration,
                           ObjectOf(t));
}
}  // namespace

Tween Tweens::MoveLocalX(Transform& t, float x, float duration) { return MoveLocalAxis(t, 0, x, duration); }
Tween Tweens::MoveLocalY(Transform& t, float y, float duration) { return MoveLocalAxis(t, 1, y, duration); }
Tween Tweens::MoveLocalZ(Transform& t, float z, float duration) { return MoveLocalAxis(t, 2, z, duration); }

Tween Tweens::Scale(Transform& t, glm::vec3 scale, float duration) {
  Transform* tr = &t;
  return StartValue<glm::vec3>([tr] { return tr->localScale; }, [tr](const glm::vec3& v) { tr->localScale = v; },
                               scale, duration, ObjectOf(t));
}

Tween Tweens::Scale(Transform& t, float uniformScale, float duration) {
  return Scale(t, glm::vec3(uniformScale), duration);
}

Tween Tweens::RotateEuler(Transform& t, glm::vec3 localDegrees, float duration) {
  Transform* tr = &t;
  // Angles are mixed as three plain numbers, so 0 to 360 makes a full turn through 180, where a
  // quaternion tween would show no turn at all.
  return StartValue<glm::vec3>([tr] { return tr->localEulerAngles(); },
                               [tr](const glm::vec3& v) { tr->SetLocalEulerAngles(v); }, localDegrees, duration,
                               ObjectOf(t));
}

Tween Tweens::RotateLocal(Transform& t, glm::quat localRotation, float duration) {
  Transform* tr = &t;
  return StartValue<glm::quat>([tr] { return tr->localRotation; },
                               [tr](const glm::quat& q) { tr->localRotation = q; }, localRotation, duration,
                               ObjectOf(t));
}

Tween Tweens::Rotate(Transform& t, glm::quat worldRotation, float duration) {
  Transform* tr = &t;
  return StartValue<glm::quat>([tr] { return tr->rotation(); }, [tr](const glm::quat& q) { tr->SetRotation(q); },
                               worldRotation, duration, ObjectOf(t));
}

// --- UI -----------------------------------------------------------------------------------------

Tween Tweens::AnchorPos(RectTransform& rect, glm::vec2 anchoredPosition, float duration) {
  // UI tweens use the component itself as key and token, so Kill needs that component's pointer
  // rather than its game object's.
  RectTransform* r = &rect;
  return StartValue<glm::vec2>([r] { return r->anchoredPosition(); },
                               [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, anchoredPosition, duration, r);
}

Tween Tweens::SizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float duration) {
  RectTransform* r = &rect;
  return StartValue<glm::vec2>([r] { return r->sizeDelta; }, [r](const glm::vec2& v) { r->sizeDelta = v; },
                               sizeDelta, duration, r);
}

Tween Tweens::ColorTo(Graphic& graphic, Color color, float duration) {
  Graphic* g = &graphic;
  // Writes alpha too, so with a Fade running on the same graphic the tween added later wins each
  // frame.
  return StartValue<Color>([g] { return g->color; }, [g](const Color& c) { g->color = c; }, color, duration, g);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return StartValue<float>([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration, g);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* cg = &group;
  return StartValue<float>([cg] { return cg->alpha; }, [cg](const float& a) { cg->alpha = a; }, alpha, duration, cg);
}

// --- materials ----------------------------------------------------------------------------------

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& material, std::string_view property, Color color,
                            float duration) {
  if (!material) return {};
  // A shared_ptr held by the lambdas would keep the material alive, and the watch set up in
  // StartOnMaterial could then not end the tween.
  Material* m = material.get();
  std::string name(property);
  auto track = std::make_unique<ValueTrack<Color>>([m, name] { return m->GetColor(name); },
                                                   [m, name](const Color& c) { m->SetColor(name, c); }, color);
  return StartOnMaterial(material, std::move(track), duration);
}

Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& material, std::string_view property, float value,
                            float duration) {
  if (!material) return {};
  Material* m = material.get();
  // The view may point at text that is gone by the time the tween plays, so the lambdas hold their
  // own copy.
  std::string name(property);
  auto track = std::make_unique<ValueTrack<float>>([m, name] { return m->GetFloat(name); },
                                                   [m, name](const float& v) { m->SetFloat(name, v); }, value);
  return StartOnMaterial(material, std::move(track), duration);
}

// --- plain values -------------------------------------------------------------------------------

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // Both functions are needed: the getter supplies the start value when the tween is captured, and
  // the setter receives each mixed value.
  if (!getter || !setter) return {};
  return StartValue<float>(std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, to,
                           duration, nullptr);
}

namespace {
template <class T>
Tween ValueBetween(T from, T to, float duration, std::function<void(T)> setter) {
  if (!setter) return {};
  // The fixed start acts as the current value, so From() plays from the goal back to it, and
  // SetRelative turns 2 and 3 into 2 to 5.
  return StartValue<T>([from] { return from; }, [setter = std::move(setter)](const T& v) { setter(v); }, to,
                       duration, nullptr);
}
}  // namespace

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
  return ValueBetween(from, to, duration, std::move(setter));
}
Tween Tweens::Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter) {
  return ValueBetween(from, to, duration, std::move(setter));
}
Tween Tweens::Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter) {
  return ValueBetween(from, to, duration, std::move(setter));
}
Tween Tweens::Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter) {
  return ValueBetween(from, to, duration, std::move(setter));
}

Tween Tweens::Delay(float seconds) { return Start(std::make_unique<IdleTrack>(), seconds, nullptr); }

Sequence Tweens::NewSequence() {
  auto core = std::make_shared<TweenCore>();
  // The track keeps a plain pointer to the core that owns it; a shared_ptr would form a cycle that
  // keeps both alive.
  core->track = std::make_unique<SequenceTrack>(core.get());
  // The default OutQuad would bend the timeline itself; linear progress lets each child follow its
  // own ease.
  core->ease = Ease::Linear;
  // An empty sequence has duration 0 and completes at the next PostUpdate that plays it, so its
  // entries have to be added before then.
  Install(Runtime::Current()).Add(core);
  return Sequence(core);
}

// --- control ------------------------------------------------------------------------------------

namespace {
TweenSystem& System() { return Tweens::Install(Runtime::Current()); }
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
  // Used only for comparison; a null target matches nothing and answers 0.
  const void* key = target;
  return System().Kill([key](const TweenCore& c) { return Matches(c, key); }, complete);
}
int Tweens::Kill(const Transform& target, bool complete) { return Kill(ObjectOf(target), complete); }
int Tweens::Kill(const Material* target, bool complete) {
  const void* key = target;
  return System().Kill([key](const TweenCore& c) { return Matches(c, key); }, complete);
}
int Tweens::Kill(std::string_view id, bool complete) {
  std::string name(id);
  return System().Kill([name](const TweenCore& c) { return c.id == name; }, complete);
}
int Tweens::KillAll(bool complete) {
  // A sequence is ended as one tween; its children are nested, so the filter is not asked about
  // them.
  return System().Kill([](const TweenCore&) { return true; }, complete);
}
int Tweens::Pause(const Object* target) {
  const void* key = target;
  return System().SetPaused([key](const TweenCore& c) { return Matches(c, key); }, true);
}
int Tweens::Pause(std::string_view id) {
  std::string name(id);
  return System().SetPaused([name](const TweenCore& c) { return c.id == name; }, true);
}
int Tweens::Play(const Object* target) {
  const void* key = target;
  return System().SetPaused([key](const TweenCore& c) { return Matches(c, key); }, false);
}
int Tweens::Play(std::string_view id) {
  std::string name(id);
  return System().SetPaused([name](const TweenCore& c) { return c.id == name; }, false);
}
bool Tweens::IsTweening(const Object* target) {
  const void* key = target;
  // Paused tweens and those still in their delay count as tweening too.
  return System().Count([key](const TweenCore& c) { return Matches(c, key); }) > 0;
}
bool Tweens::IsTweening(std::string_view id) {
  std::string name(id);
  return System().Count([name](const TweenCore& c) { return c.id == name; }) > 0;
}
int Tweens::ActiveCount() { return System().activeCount(); }

}  // namespace eng
