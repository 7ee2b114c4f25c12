/*
 * Plays an AnimatorController's states on a GameObject and its descendants. A Tick advances the
 * playing states, collects the clip events passed, finishes a due fade, tries transitions, writes
 * the resulting pose and at last delivers the events. Clips don't write to objects directly: their
 * curves fill channels in a Pose, which lets two states be blended channel by channel before
 * ApplyPose writes. Ready has to come before parameters or states are used, since it binds the
 * controller and resets both when the controller or its version has changed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace eng {

namespace {

// One animated property of one object, shared by every clip that drives it.
struct Channel {
  Handle<GameObject> object;
  AnimatedProperty property;
  int index;
  std::string name;
  float defaultValue;  // the value before any clip wrote it; a fade to a clip without it ends here
  int rotation = -1;   // Euler angles are written three at a time
};

// The angles of one object, gathered from up to three channels. An axis without a driven value
// takes its entry in defaults, and a channel of -1 means no clip has bound that axis.
struct RotationGroup {
  Handle<GameObject> object;
  glm::vec3 defaults{0.0f};
  int channel[3] = {-1, -1, -1};
};

// Values by channel index. Where has is 0 the value means nothing: ApplyPose leaves that property
// alone and Blend falls back to the channel's default.
struct Pose {
  std::vector<float> value;
  std::vector<unsigned char> has;
  void Reset(std::size_t n) {
    value.assign(n, 0.0f);
    has.assign(n, 0);
  }
};

// All three fields are filled from the default; the parameter's type decides which one counts.
// Bools and triggers share b.
struct ParamValue {
  float f = 0.0f;
  int i = 0;
  bool b = false;
};

}  // namespace

// What changes while an animator plays, kept apart from its speed and controller. current is the
// state playing or being left, next the state a fade leads to; next has meaning while fading is
// set.
struct Animator::Playback {
  // The times run on past the clip's length: ClipTime wraps or holds them for sampling, while
  // event and exit checks need the running count to tell loops apart.
  struct Play {
    int state = -1;
    double time = 0.0;      // seconds played in the state (state speed applied)
    double prevTime = 0.0;  // at the previous tick: the window this tick covered
    bool fresh = true;      // the window includes its start (events and exit times at 0)
    // A copy of fresh for this tick. Advance clears fresh at its end, yet ExitReached still has to
    // know afterwards whether the window was the first.
    bool windowFresh = true;
    bool hold = false;      // entered by game code in this frame: not advanced in it
  };

  const AnimatorController* bound = nullptr;
  std::uint64_t version = 0;
  std::vector<ParamValue> params;
  Play current, next;
  bool fading = false;
  bool frozenSource = false;  // the fade starts from a still pose (an interrupted fade)
  float fadeTime = 0.0f, fadeDuration = 0.0f;
  Pose frozen;

  std::vector<Channel> channels;
  std::vector<RotationGroup> rotations;
  // For each clip, the channel of each curve in curve order, with -1 for a curve that can't be
  // played.
  std::unordered_map<const AnimationClip*, std::vector<int>> clipChannels;
  std::unordered_set<std::string> warned;
  std::unordered_map<std::string, std::function<void()>> handlers;
  std::vector<std::string> pendingEvents;
  Pose a, b;
  // Set while Tick runs the state machine and cleared before events go out, so a state started by
  // an event handler is treated as started by game code.
  bool inTick = false;
};

namespace {

using Playback = Animator::Playback;

std::string Who(const Animator& a) {
  return "Animator on '" + (a.gameObject() ? a.gameObject()->name() : std::string("?")) + "'";
}

// The key, not the message, decides whether a warning repeats. The set belongs to the animator and
// outlives a restart, so a problem met each frame is logged once.
void WarnOnce(const Animator& a, Playback& p, const std::string& key, const std::string& message) {
  if (!p.warned.insert(key).second) return;
  Debug::LogWarning(Who(a) + ": " + message);
}

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

float ClipLength(const AnimatorState& s) {
  const float len = s.clip ? s.clip->length() : 0.0f;
  return len > 0.0f ? len : 1.0f;  // an empty state, or a still pose, lasts one second
}

// --- reading and writing properties -------------------------------------------------------------

float ReadProperty(GameObject& go, AnimatedProperty property, int index, const std::string& name) {
  Transform& t = go.transform();
  switch (property) {
    case AnimatedProperty::LocalPosition: return t.localPosition[index];
    case AnimatedProperty::LocalEuler: return t.localEulerAngles()[index];
    case AnimatedProperty::LocalScale: return t.localScale[index];
    case AnimatedProperty::Active: return go.activeSelf() ? 1.0f : 0.0f;
    case AnimatedProperty::BlendShapeWeight: {
      auto* smr = go.GetComponent<SkinnedMeshRenderer>();
      return smr ? smr->GetBlendShapeWeight(index) : 0.0f;
    }
    case AnimatedProperty::MaterialFloat: {
      auto* r = go.GetComponent<Renderer>();
      return r && r->sharedMaterial() ? r->sharedMaterial()->GetFloat(name) : 0.0f;
    }
    case AnimatedProperty::MaterialColor: {
      auto* r = go.GetComponent<Renderer>();
      return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor(name)[index] : 0.0f;
    }
  }
  return 0.0f;
}

// Apart from positions and scales, values are compared first, so a steady curve doesn't call the
// setters every tick. Active turns on at 0.5 and above.
void WriteProperty(GameObject& go, const Channel& c, float v) {
  Transform& t = go.transform();
  switch (c.property) {
    case AnimatedProperty::LocalPosition: t.localPosition[c.index] = v; return;
    case AnimatedProperty::LocalScale: t.localScale[c.index] = v; return;
    case AnimatedProperty::LocalEuler: return;  // written per rotation group
    case AnimatedProperty::Active:
      if (go.activeSelf() != (v >= 0.5f)) go.SetActive(v >= 0.5f);
      return;
    case AnimatedProperty::BlendShapeWeight:
      if (auto* smr = go.GetComponent<SkinnedMeshRenderer>(); smr && smr->GetBlendShapeWeight(c.index) != v) {
        smr->SetBlendShapeWeight(c.index, v);
      }
      return;
    case AnimatedProperty::MaterialFloat:
      if (auto* r = go.GetComponent<Renderer>()) {
        for (auto& m : r->materials()) {
          if (m && m->GetFloat(c.name) != v) m->SetFloat(c.name, v);
        }
      }
      return;
    case AnimatedProperty::MaterialColor:
      if (auto* r = go.GetComponent<Renderer>()) {
        for (auto& m : r->materials()) {
          if (!m) continue;
          Color col = m->GetColor(c.name);
          if (col[c.index] == v) continue;
          col[c.index] = v;
          m->SetColor(c.name, col);
        }
      }
      return;
  }
}

// --- binding ------------------------------------------------------------------------------------

int ChannelFor(Playback& p, GameObject& go, const AnimationBinding& b) {
  // Clips that animate the same property of the same object get the same channel, which is what
  // lets a fade blend between them. The default is read when the channel is made, before anything
  // is written through it.
  for (std::size_t i = 0; i < p.channels.size(); ++i) {
    const Channel& c = p.channels[i];
    if (c.object.get() == &go && c.property == b.property && c.index == b.index && c.name == b.propertyName) {
      return static_cast<int>(i);
    }
  }
  const int index = static_cast<int>(p.channels.size());
  Channel c{Handle<GameObject>(&go), b.property, b.index, b.propertyName,
            ReadProperty(go, b.property, b.index, b.propertyName), -1};
  if (b.property == AnimatedProperty::LocalEuler) {
    auto group = std::find_if(p.rotations.begin(), p.rotations.end(),
                              [&](const RotationGroup& r) { return r.object.get() == &go; });
    if (group == p.rotations.end()) {
      p.rotations.push_back({Handle<GameObject>(&go), go.transform().localEulerAngles(), {-1, -1, -1}});
      group = p.rotations.end() - 1;
    }
    group->channel[b.index] = index;
    c.rotation = static_cast<int>(group - p.rotations.begin());
  }
  p.channels.push_back(std::move(c));
  return index;
}

// Answers why a binding cannot be played, or null when it can.
const char* BindingProblem(GameObject* target, const AnimationBinding& b) {
  // The null check comes first because the later checks look into the target, and the axis and
  // channel checks keep ReadProperty and WriteProperty from indexing outside a vector or colour.
  if (!target) return "missing object";
  const bool axis = b.property == AnimatedProperty::LocalPosition || b.property == AnimatedProperty::LocalEuler ||
                    b.property == AnimatedProperty::LocalScale;
  if (axis && (b.index < 0 || b.index > 2)) return "axis out of range";
  if (b.property == AnimatedProperty::MaterialColor && (b.index < 0 || b.index > 3)) return "colour channel out of range";
  if (b.property == AnimatedProperty::BlendShapeWeight && !target->GetComponent<SkinnedMeshRenderer>()) {
    return "object without a skinned mesh";
  }
  if ((b.property == AnimatedProperty::MaterialFloat || b.property == AnimatedProperty::MaterialColor) &&
      !target->GetComponent<Renderer>()) {
    return "object without a renderer";
  }
  return nullptr;
}

// Lookups by path are cached per clip, failures included: a child added later stays unbound until
// the cache is cleared by OnEnable, Rebind or a new binding of the controller. The references
// handed out stay valid when further clips are added, as unordered_map keeps its elements in
// place.
const std::vector<int>& ResolveClip(Animator& a, Playback& p, const AnimationClip& clip) {
  auto found = p.clipChannels.find(&clip);
  if (found != p.clipChannels.end()) return found->second;
  std::vector<int> out;
  out.reserve(clip.curves().size());
  GameObject* self = a.gameObject();
  for (const auto& cb : clip.curves()) {
    const AnimationBinding& b = cb.binding;
    Transform* t = b.path.empty() ? &self->transform() : self->transform().Find(b.path);
    GameObject* target = t ? t->gameObject() : nullptr;
    if (const char* problem = BindingProblem(target, b)) {
      WarnOnce(a, p, "bind:" + clip.name + ":" + b.Describe(),
               "clip '" + clip.name + "' animates " + b.Describe() + " (" + problem + "); skipped");
      out.push_back(-1);
      continue;
    }
    out.push_back(ChannelFor(p, *target, b));
  }
  return p.clipChannels.emplace(&clip, std::move(out)).first->second;
}

// --- poses --------------------------------------------------------------------------------------

void Sample(Animator& a, Playback& p, const Playback::Play& play, Pose& pose) {
  const auto& state = a.controller()->states()[play.state];
  if (!state.clip) return;
  const AnimationClip& clip = *state.clip;
  const std::vector<int>& map = ResolveClip(a, p, clip);
  // ResolveClip may just have created channels, so the pose grows before it is indexed by them.
  if (pose.value.size() < p.channels.size()) {
    pose.value.resize(p.channels.size(), 0.0f);
    pose.has.resize(p.channels.size(), 0);
  }
  const float t = clip.ClipTime(play.time);
  const auto& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int ch = map[i];
    if (ch < 0) continue;
    pose.value[ch] = curves[i].curve.Evaluate(t);
    pose.has[ch] = 1;
  }
}

// A channel driven by one side alone fades from or to its default. With a default of 2, a target
// of 6 and w 0.25, the result is 3. Channels with no value on either side stay unset.
void Blend(const Playback& p, Pose& into, const Pose& toward, float w) {
  for (std::size_t ch = 0; ch < into.value.size(); ++ch) {
    const bool ha = into.has[ch], hb = ch < toward.has.size() && toward.has[ch];
    if (!ha && !hb) continue;
    const float from = ha ? into.value[ch] : p.channels[ch].defaultValue;
    const float to = hb ? toward.value[ch] : p.channels[ch].defaultValue;
    into.value[ch] = from + (to - from) * w;
    into.has[ch] = 1;
  }
}

void CurrentPose(Animator& a, Playback& p, Pose& out) {
  out.Reset(p.channels.size());
  if (p.fading && p.frozenSource) {
    out = p.frozen;
  } else if (p.current.state >= 0) {
    Sample(a, p, p.current, out);
  }
  if (!p.fading) return;
  p.b.Reset(p.channels.size());
  Sample(a, p, p.next, p.b);
  // Sampling may have bound new channels.
  out.value.resize(p.channels.size(), 0.0f);
  out.has.resize(p.channels.size(), 0);
  p.b.value.resize(p.channels.size(), 0.0f);
  p.b.has.resize(p.channels.size(), 0);
  // The weight is the share of the fade that has passed: 0.1 of 0.4 seconds gives 0.25.
  const float w = p.fadeDuration > 0.0f ? std::clamp(p.fadeTime / p.fadeDuration, 0.0f, 1.0f) : 1.0f;
  Blend(p, out, p.b, w);
}

void ApplyPose(Playback& p, const Pose& pose) {
  const std::size_t n = std::min(pose.value.size(), p.channels.size());
  for (std::size_t ch = 0; ch < n; ++ch) {
    if (!pose.has[ch]) continue;
    const Channel& c = p.channels[ch];
    if (c.rotation >= 0) continue;
    if (GameObject* go = c.object.get()) WriteProperty(*go, c, pose.value[ch]);
  }
  // Each object's angles are set in one call. If a clip drives y to 90 and the defaults are (10,
  // 0, 5), the object gets (10, 90, 5); groups with no value in this pose are left alone.
  for (const RotationGroup& g : p.rotations) {
    GameObject* go = g.object.get();
    if (!go) continue;
    glm::vec3 e = g.defaults;
    bool any = false;
    for (int axis = 0; axis < 3; ++axis) {
      const int ch = g.channel[axis];
      if (ch < 0 || static_cast<std::size_t>(ch) >= n || !pose.has[ch]) continue;
      e[axis] = pose.value[ch];
      any = true;
    }
    if (any) go->transform().SetLocalEulerAngles(e);
  }
}

// --- time windows -------------------------------------------------------------------------------

bool InWindow(double x, double from, double to, bool inclusive) {
  // Open at the start and closed at the end, so a moment on the border of two ticks falls in one
  // of them. With ticks 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first; inclusive
  // lets a first window catch one at its very start.
  return (inclusive ? x >= from : x > from) && x <= to;
}

void CollectEvents(const AnimatorState& state, const Playback::Play& play, std::vector<std::string>& out) {
  if (!state.clip || state.clip->events().empty()) return;
  const AnimationClip& clip = *state.clip;
  const double len = clip.length();
  const double from = play.prevTime, to = play.time;
  if (!clip.loop || len <= 0.0) {
    for (auto& e : clip.events()) {
      if (InWindow(e.time, from, to, play.windowFresh)) out.push_back(e.function);
    }
    return;
  }
  // A looping clip passes its events once per loop; a long frame may pass several loops.
  const long first = static_cast<long>(std::floor(from / len));
  // With a length of 2 and a window from 1.8 to 2.6, loops 0 and 1 are checked, and an event at
  // 0.5 is found at 2.5. The cap limits one tick to 17 loops.
  const long last = std::min(first + 16, static_cast<long>(std::floor(to / len)));
  for (long k = first; k <= last; ++k) {
    for (auto& e : clip.events()) {
      if (InWindow(k * len + e.time, from, to, play.windowFresh)) out.push_back(e.function);
    }
  }
}

// A held play keeps its time for one tick, yet its window is still checked, so events at the
// starting time fire then. With fresh cleared they don't fire again on the next tick.
void Advance(Animator& a, Playback& p, Playback::Play& play, float dt) {
  const auto& state = a.controller()->states()[play.state];
  play.prevTime = play.time;
  play.windowFresh = play.fresh;
  if (play.hold) {
    play.hold = false;
  } else {
    play.time += static_cast<double>(dt) * state.speed;
  }
  CollectEvents(state, play, p.pendingEvents);
  play.fresh = false;
}

// Times are in clip lengths. A looping clip with an exit time below 1 offers the exit once per
// loop; other states offer it from that point on.
bool ExitReached(const Animator& a, const Playback::Play& play, float exitTime) {
  const auto& state = a.controller()->states()[play.state];
  const double len = ClipLength(state);
  const double from = play.prevTime / len, to = play.time / len;
  const bool periodic = state.clip && state.clip->loop && exitTime < 1.0f;
  if (!periodic) return to >= exitTime;
  // The first exit at or after the window's start: for exit time 0.75 and a window from 0.9 to 1.8
  // it is 1.75, which is reached. If it lies on the start of a later window, the tick before has
  // already offered it, so the next loop's is taken.
  double x = std::max(0.0, std::ceil(from - exitTime)) + exitTime;
  if (!play.windowFresh && x <= from) x += 1.0;
  return x <= to;
}

}  // namespace

// --- Animator -----------------------------------------------------------------------------------

Animator::Animator() : play_(std::make_unique<Playback>()) {}

// A copy takes the settings and the controller but a new Playback, so bindings to the original's
// objects, parameter values and event handlers aren't carried over and it starts from the default
// state.
Animator::Animator(const Animator& other)
    : ComponentOf(other),
      speed(other.speed),
      ignoreTimeScale(other.ignoreTimeScale),
      controller_(other.controller_),
      play_(std::make_unique<Playback>()) {}

Animator::~Animator() = default;


namespace {

// Makes the playback match the controller; answers whether there is anything to play.
bool Ready(Animator& a, Playback& p) {
  const auto& ctl = a.controller();
  if (!ctl || ctl->states().empty()) return false;
  // Nothing has changed since the last bind, so playback goes on. Otherwise the steps below start
  // it over, parameters included.
  if (p.bound == ctl.get() && p.version == ctl->version()) return p.current.state >= 0;
  p.bound = ctl.get();
  p.version = ctl->version();
  p.params.assign(ctl->parameters().size(), {});
  for (std::size_t i = 0; i < p.params.size(); ++i) {
    const auto& def = ctl->parameters()[i];
    p.params[i] = {def.defaultValue, static_cast<int>(def.defaultValue), def.defaultValue != 0.0f};
  }
  // The channels themselves are kept, and with them the defaults read when they were made.
  p.clipChannels.clear();
  p.fading = false;
  p.frozenSource = false;
  const int start = ctl->defaultState() >= 0 ? ctl->defaultState() : 0;
  const World* world = a.gameObject() && a.gameObject()->scene() ? a.gameObject()->scene()->world() : nullptr;
  // Bound during a frame and outside the state machine, the first state is held, so the next tick
  // shows its start rather than a pose dt later.
  p.current = {start, 0.0, 0.0, true, true, world && world->inFrame() && !p.inTick};
  return true;
}

ParamValue* FindParam(Animator& a, Playback& p, std::string_view name, AnimatorParameterType type) {
  if (!a.controller()) {
    WarnOnce(a, p, "nocontroller", "no controller to set \"" + std::string(name) + "\" on");
    return nullptr;
  }
  // Binding comes first: done later, it would overwrite the value being set with the parameter's
  // default.
  Ready(a, p);
  const int index = a.controller()->FindParameter(name);
  // A controller without states has nothing to play: its parameters are never bound.
  if (index >= 0 && static_cast<std::size_t>(index) >= p.params.size()) {
    WarnOnce(a, p, "nostates", "no states to play, \"" + std::string(name) + "\" is not kept");
    return nullptr;
  }
  if (index < 0 || a.controller()->parameters()[index].type != type) {
    WarnOnce(a, p, std::string("param:") + TypeName(type) + ":" + std::string(name),
             std::string("no ") + TypeName(type) + " parameter \"" + std::string(name) + "\"");
    return nullptr;
  }
  return &p.params[index];
}

bool ConditionHolds(Animator& a, Playback& p, const AnimatorCondition& c) {
  const int index = a.controller()->FindParameter(c.parameter);
  if (index < 0) {
    WarnOnce(a, p, "cond:" + c.parameter, "a transition tests the missing parameter \"" + c.parameter + "\"");
    return false;
  }
  const AnimatorParameterType type = a.controller()->parameters()[index].type;
  const ParamValue& v = p.params[index];
  const float value = type == AnimatorParameterType::Int     ? static_cast<float>(v.i)
                      : type == AnimatorParameterType::Float ? v.f
                                                             : (v.b ? 1.0f : 0.0f);
  switch (c.mode) {
    case AnimatorConditionMode::If: return value != 0.0f;
    case AnimatorConditionMode::IfNot: return value == 0.0f;
    case AnimatorConditionMode::Greater: return value > c.threshold;
    case AnimatorConditionMode::Less: return value < c.threshold;
    case AnimatorConditionMode::Equals: return value == c.threshold;
    case AnimatorConditionMode::NotEqual: return value != c.threshold;
  }
  return false;
}

bool ConditionsHold(Animator& a, Playback& p, const AnimatorTransition& t) {
  for (const auto& c : t.conditions) {
    if (!ConditionHolds(a, p, c)) return false;
  }
  return true;
}

// Runs for the transition that was chosen; triggers tested by other transitions stay set for later
// ticks.
void ConsumeTriggers(Animator& a, Playback& p, const AnimatorTransition& t) {
  for (const auto& c : t.conditions) {
    const int index = a.controller()->FindParameter(c.parameter);
    if (index >= 0 && a.controller()->parameters()[index].type == AnimatorParameterType::Trigger) {
      p.params[index].b = false;
    }
  }
}

void StartFade(Animator& a, Playback& p, int destination, float seconds, float normalizedOffset, bool hold) {
  const auto& state = a.controller()->states()[destination];
  // The offset is a fraction of the state's length: 0.5 in a 2-second clip starts at 1 second.
  // prevTime gets the same value, so events before that point aren't fired.
  Playback::Play next{destination, normalizedOffset * ClipLength(state), 0.0, true, true, hold};
  next.prevTime = next.time;
  // Without a duration this is a cut: there is no last blend toward the defaults, and what the old
  // state alone drove keeps its present value.
  if (seconds <= 0.0f) {
    p.current = next;
    p.fading = false;
    p.frozenSource = false;
    return;
  }
  if (p.fading) {
    // Interrupted: the fade continues from the pose shown now.
    CurrentPose(a, p, p.frozen);
    p.frozenSource = true;
  } else {
    p.frozenSource = false;
  }
  p.next = next;
  p.fading = true;
  p.fadeTime = 0.0f;
  p.fadeDuration = seconds;
}

// During a fade the destination already counts as the animator's state, for queries and for
// any-state checks alike.
const Playback::Play& Shown(const Playback& p) { return p.fading ? p.next : p.current; }

bool TryAnyState(Animator& a, Playback& p) {
  for (const auto& t : a.controller()->anyStateTransitions()) {
    const int shown = Shown(p).state;
    // Without the fading test, a condition that stays true would start the same fade again each
    // tick and it wouldn't finish.
    if (t.destination == shown && (p.fading || !t.canTransitionToSelf)) continue;
    if (t.hasExitTime && !ExitReached(a, Shown(p), t.exitTime)) continue;
    if (!ConditionsHold(a, p, t)) continue;
    ConsumeTriggers(a, p, t);
    StartFade(a, p, t.destination, t.duration, t.offset, false);
    return true;
  }
  return false;
}

bool TryStateTransitions(Animator& a, Playback& p) {
  const auto& state = a.controller()->states()[p.current.state];
  // The first transition in list order that passes wins. One with an exit time and no conditions
  // passes on the exit time alone.
  for (const auto& t : state.transitions) {
    if (t.hasExitTime && !ExitReached(a, p.current, t.exitTime)) continue;
    if (!ConditionsHold(a, p, t)) continue;
    ConsumeTriggers(a, p, t);
    StartFade(a, p, t.destination, t.duration, t.offset, false);
    return true;
  }
  return false;
}

bool HoldThisFrame(const Animator& a, const Playback& p) {
  const World* world = a.gameObject() && a.gameObject()->scene() ? a.gameObject()->scene()->world() : nullptr;
  return world && world->inFrame() && !p.inTick;
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Started now, so a controller given during a frame shows its first pose in that frame.
  Restart();
}

void Animator::SetTrigger(std::string_view name) {
  if (auto* v = FindParam(*this, *play_, name, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* v = FindParam(*this, *play_, name, AnimatorParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto* v = FindParam(*this, *play_, name, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  auto* v = FindParam(const_cast<Animator&>(*this), *play_, name, AnimatorParameterType::Bool);
  return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* v = FindParam(*this, *play_, name, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  auto* v = FindParam(const_cast<Animator&>(*this), *play_, name, AnimatorParameterType::Int);
  return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* v = FindParam(*this, *play_, name, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  auto* v = FindParam(const_cast<Animator&>(*this), *play_, name, AnimatorParameterType::Float);
  return v ? v->f : 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0.0f, normalizedTime); }

// Naming the state already shown starts it again.
void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  Playback& p = *play_;
  if (!Ready(*this, p)) {
    WarnOnce(*this, p, "play:" + std::string(state), "nothing to play \"" + std::string(state) + "\" with");
    return;
  }
  const int index = controller_->FindState(state);
  if (index < 0) {
    WarnOnce(*this, p, "state:" + std::string(state), "no state \"" + std::string(state) + "\"");
    return;
  }
  StartFade(*this, p, index, seconds, normalizedTime, HoldThisFrame(*this, p));
}

bool Animator::IsInState(std::string_view state) const {
  if (!Ready(const_cast<Animator&>(*this), *play_)) return false;
  return controller_->states()[Shown(*play_).state].name == state;
}

bool Animator::IsInTransition() const { return play_->fading; }

std::string_view Animator::currentStateName() const {
  if (!Ready(const_cast<Animator&>(*this), *play_)) return {};
  return controller_->states()[Shown(*play_).state].name;
}

float Animator::normalizedTime() const {
  if (!Ready(const_cast<Animator&>(*this), *play_)) return 0.0f;
  const auto& play = Shown(*play_);
  // Not limited to 1: after two and a half loops it is 2.5.
  return static_cast<float>(play.time / ClipLength(controller_->states()[play.state]));
}

void Animator::SetEventHandler(std::string function, std::function<void()> handler) {
  if (handler) {
    play_->handlers[std::move(function)] = std::move(handler);
  } else {
    play_->handlers.erase(function);
  }
}

// Forgets the channels as well as the bindings, so the next sampling reads the objects' values at
// that time as the new defaults.
void Animator::Rebind() {
  play_->clipChannels.clear();
  play_->channels.clear();
  play_->rotations.clear();
}

void Animator::Restart() {
  // Forces a mismatch in Ready, which then starts over even with the same controller and version.
  play_->bound = nullptr;
  Ready(*this, *play_);
}

void Animator::OnEnable() {
  // Children may have been added while inactive: bindings are looked up again.
  play_->clipChannels.clear();
  Restart();
  AnimatorSystem::Register(runtime(), this);
}

void Animator::Tick(float dt) {
  Playback& p = *play_;
  if (!Ready(*this, p)) return;
  // A negative speed gives 0, so the states stand still rather than run backwards.
  dt = std::max(0.0f, dt * speed);
  p.inTick = true;

  if (!(p.fading && p.frozenSource)) Advance(*this, p, p.current, dt);
  if (p.fading) {
    // Read before Advance clears it, so that the fade's clock waits out the same tick as the state
    // it leads to.
    const bool held = p.next.hold;
    Advance(*this, p, p.next, dt);
    if (!held) p.fadeTime += dt;
    if (p.fadeTime >= p.fadeDuration) {
      // The last blend puts what only the old state drove back to its resting value.
      CurrentPose(*this, p, p.a);
      ApplyPose(p, p.a);
      p.current = p.next;
      p.fading = false;
      p.frozenSource = false;
    }
  }
  // Any-state transitions may cut into a running fade; the current state's own wait until it is
  // over, and can start in the tick that ends it.
  if (!TryAnyState(*this, p) && !p.fading) TryStateTransitions(*this, p);

  // Taken after the transitions, so a cut shows the new state in this same tick.
  CurrentPose(*this, p, p.a);
  ApplyPose(p, p.a);
  p.inTick = false;

  if (p.pendingEvents.empty()) return;
  std::vector<std::string> events;
  // Swapped out so that a handler that leads back into this animator doesn't change the list being
  // walked.
  events.swap(p.pendingEvents);
  Handle<Animator> self(this);
  for (const std::string& fn : events) {
    // An event that removed the animator's object ends the batch (the rest were its own).
    if (!self || isDestroying() || !gameObject() || gameObject()->isDestroying()) return;
    bool heard = false;
    if (auto h = p.handlers.find(fn); h != p.handlers.end()) {
      auto call = h->second;  // the handler may replace itself
      call();
      heard = true;
      // The handler may have destroyed this animator; p and the members can't be touched after
      // that.
      if (!self) return;
    }
    // Handles: a listener may destroy components (or the object) while it runs.
    std::vector<Handle<Component>> listeners;
    for (auto& c : gameObject()->components()) {
      if (dynamic_cast<AnimationEventListener*>(c.get())) listeners.emplace_back(c.get());
    }
    for (auto& h : listeners) {
      Component* c = h.get();
      if (!c || c->isDestroying()) continue;
      dynamic_cast<AnimationEventListener*>(c)->OnAnimationEvent(fn);
      heard = true;
      if (!self) return;
    }
    if (!heard) WarnOnce(*this, p, "event:" + fn, "nothing hears the clip event \"" + fn + "\"");
  }
}

}  // namespace eng
