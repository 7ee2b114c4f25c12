#include "preparation/ManipulateNailBlob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "framework/InputManager.h"
#include "progress/Progress.h"

namespace {

constexpr float kMinMultiplier = 1.0f;  // the vertices that travel furthest
constexpr float kMaxMultiplier = 5.0f;  // the vertices that barely move
// Turns strength into progress per call: a push of 6 on a vertex with multiplier 5 and full
// falloff adds 6 * 5 * 0.001 = 0.03.
constexpr float kProgressScale = 0.001f;

float Axis(const glm::vec3& v, int axis) { return v[axis]; }

// Inline here: the vertex walk calls it a few thousand times a step.
inline float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

}  // namespace

void ManipulateNailBlob::Awake() {
  // The blob shapes its own copy of the mesh; the renderer and the collider see that copy.
  if (auto* renderer = GetComponent<eng::MeshRenderer>(); renderer && renderer->mesh) {
    // Without the copy, shaping would write into the mesh asset that the renderer was given, and
    // with it into whatever else draws that mesh.
    _mesh = std::make_shared<eng::Mesh>(*renderer->mesh);
    renderer->mesh = _mesh;
  } else {
    eng::Debug::LogWarning("ManipulateNailBlob on '" + gameObject()->name() + "' has no mesh to shape");
  }
  _meshCollider = GetComponent<eng::MeshCollider>();
  if (!_meshCollider) _meshCollider = gameObject()->AddComponent<eng::MeshCollider>();
  // Both builders read _mesh, so they come after the copy; the collider choice below depends on
  // whether a probe mesh came out.
  BuildTriangleLinks();
  BuildProbeSurface();
  _meshCollider->sharedMesh = _probeMesh ? _probeMesh : _mesh;
  // The drag callback belongs to the input manager instance and needs one to exist, while the
  // start and end events are static and can be subscribed to regardless.
  if (InputManager* input = InputManager::inst()) {
    input->OnDragCallback.Add(this, &ManipulateNailBlob::Manipulate);
  }
  InputManager::MouseDragStarted.Add(this, &ManipulateNailBlob::OnDragStarted);
  InputManager::MouseDragEnded.Add(this, &ManipulateNailBlob::OnDragEnded);
}

void ManipulateNailBlob::BuildTriangleLinks() {
  _triangles.clear();
  if (!_mesh) return;
  const int count = _mesh->vertexCount();
  for (int sub = 0; sub < _mesh->subMeshCount(); ++sub) {
    const auto& tris = _mesh->GetTriangles(sub);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      // A triangle naming a vertex past the end is dropped here, so the tables below can be
      // indexed without further range checks.
      if (tris[t] >= static_cast<std::uint32_t>(count) || tris[t + 1] >= static_cast<std::uint32_t>(count) ||
          tris[t + 2] >= static_cast<std::uint32_t>(count)) {
        continue;
      }
      _triangles.insert(_triangles.end(), {tris[t], tris[t + 1], tris[t + 2]});
    }
  }
  // Each vertex's triangles, packed: start offsets, then the lists.
  _vertexTriangleStart.assign(count + 1, 0);
  // Counts go one slot to the right so that the running sum turns them into start offsets.
  // Triangles (0,1,2) and (2,1,3) give counts 1, 2, 2, 1 and starts 0, 1, 3, 5, 6; vertex 2 then
  // owns entries 3 and 4.
  for (std::uint32_t v : _triangles) ++_vertexTriangleStart[v + 1];
  for (int i = 0; i < count; ++i) _vertexTriangleStart[i + 1] += _vertexTriangleStart[i];
  _vertexTriangles.assign(_triangles.size(), 0);
  std::vector<int> fill(_vertexTriangleStart.begin(), _vertexTriangleStart.end() - 1);
  // The fill array is a moving write position per vertex, kept apart so the start offsets stay
  // intact. Three corners make a triangle, hence k / 3 as its index.
  for (size_t k = 0; k < _triangles.size(); ++k) _vertexTriangles[fill[_triangles[k]]++] = static_cast<int>(k / 3);
  _normalMark.assign(count, 0);
}

void ManipulateNailBlob::BuildProbeSurface() {
  _probeMesh.reset();
  _probeVertices.clear();
  if (!_mesh || _probeTriangles.empty()) return;
  const int count = _mesh->vertexCount();
  // Maps a blob vertex to its probe vertex, with -1 for not yet used. Probe triangles 7,3,9 and
  // 9,3,4 give _probeVertices 7, 3, 9, 4 and local triangles 0,1,2 and 2,1,3.
  std::vector<int> local(count, -1);
  std::vector<std::uint32_t> tris;
  tris.reserve(_probeTriangles.size());
  for (std::uint32_t v : _probeTriangles) {
    if (v >= static_cast<std::uint32_t>(count)) {
      eng::Debug::LogWarning("ManipulateNailBlob: the probe surface of '" + gameObject()->name() +
                             "' names a vertex the blob does not have; the brush probes the whole blob");
      // _probeMesh is still null at this point, which makes Awake give the collider the whole blob
      // mesh.
      _probeVertices.clear();
      return;
    }
    if (local[v] < 0) {
      local[v] = static_cast<int>(_probeVertices.size());
      _probeVertices.push_back(static_cast<int>(v));
    }
    tris.push_back(static_cast<std::uint32_t>(local[v]));
  }
  _probeMesh = std::make_shared<eng::Mesh>(_mesh->name + "_Probe");
  std::vector<glm::vec3> at(_probeVertices.size());
  for (size_t k = 0; k < at.size(); ++k) at[k] = _mesh->vertices()[_probeVertices[k]];
  _probeMesh->SetVertices(std::move(at));
  _probeMesh->SetTriangles(std::move(tris));
  _probeMesh->RecalculateBounds();
}

void ManipulateNailBlob::OnDestroy() {
  // The events hold this object as a listener, so it has to leave them before it goes away.
  if (InputManager* input = InputManager::inst()) input->OnDragCallback.RemoveAll(this);
  InputManager::MouseDragStarted.RemoveAll(this);
  InputManager::MouseDragEnded.RemoveAll(this);
}

void ManipulateNailBlob::Start() {
  // ShapeEvenlyTo may already have begun the shaping; beginning again would reset the progress of
  // every vertex to zero.
  if (!_started) BeginShaping();
}

void ManipulateNailBlob::BeginShaping() {
  _started = true;
  const int count = _mesh ? _mesh->vertexCount() : 0;
  _interpolatedVerticies.clear();
  for (const auto& key : _interpolatedMeshes) {
    // Key shapes are blended index by index, so one with another vertex count would pair unrelated
    // vertices or read past its end.
    if (key && key->vertexCount() == count) {
      _interpolatedVerticies.push_back(key->vertices());
    } else {
      eng::Debug::LogWarning("ManipulateNailBlob: a key shape of '" + gameObject()->name() +
                      "' does not match the blob's vertices and is left out");
    }
  }
  // With no usable key the blob's own shape serves as both first and last key, so progress can
  // still rise while the blended shape stays the same.
  if (_interpolatedVerticies.empty() && _mesh) _interpolatedVerticies.push_back(_mesh->vertices());
  _pointsNormalizedPos.assign(count, glm::vec3(0.0f));
  _stale.assign(count, 1);

  // Vertices that travel least between the bead and the nail get the strongest push, so in
  // progress terms the whole blob arrives together.
  std::vector<float> travel(count, 0.0f);
  const auto& first = _interpolatedVerticies.front();
  const auto& last = _interpolatedVerticies.back();
  for (int i = 0; i < count; ++i) travel[i] = glm::distance(first[i], last[i]);
  const auto [lo, hi] = count > 0 ? std::minmax_element(travel.begin(), travel.end())
                                  : std::make_pair(travel.end(), travel.end());
  const float smallest = count > 0 ? *lo : 0.0f;
  const float range = count > 0 ? *hi - smallest : 0.0f;
  _distanceToStrength.assign(count, kMaxMultiplier);
  for (int i = 0; i < count; ++i) {
    // The longest travel gives t = 1 and multiplier 1, the shortest t = 0 and multiplier 5, and
    // one midway gets 3. If all vertices travel equally far, range is 0 and they all get 5.
    const float t = range > 0.0f ? eng::mathf::Clamp01((travel[i] - smallest) / range) : 0.0f;
    _distanceToStrength[i] = kMaxMultiplier + (kMinMultiplier - kMaxMultiplier) * t;
  }

  if (_marker) _marker->localScale = glm::vec3(_radius);
  _hapticEnabled = true;
  if (!vibration) vibration = HapticsManager::Find();
  if (_mesh) {
    if (_mesh->normals().size() != static_cast<size_t>(count)) _mesh->RecalculateNormals();
    // A copy of the normals at the start: the wave keeps these directions while the mesh normals
    // change with the shape. The line before makes sure there is one per vertex.
    _progressWaveNormals = _mesh->normals();
  }
  _animationDelayTimer = _animationDelay;
  Spawned.Invoke(this);
}

void ManipulateNailBlob::SetToolInput(bool on) const {
  if (InputManager* input = InputManager::inst()) input->IS_READY_TO_MOVE = on;
}

void ManipulateNailBlob::Update() {
  const float dt = time().deltaTime;
  if (_animationDelayTimer > 0.0f) {
    _animationDelayTimer -= dt;
    // Runs once, on the frame the delay crosses zero; after that the outer test keeps this block
    // closed.
    if (_animationDelayTimer <= 0.0f) SetToolInput(true);
  }
  UpdateRetraction(dt);
  UpdateAutocomplete();
  UpdateProgress();
  UpdateHaptics(dt);
}

void ManipulateNailBlob::UpdateRetraction(float dt) {
  if (_isAutocompleting || _retractionTimer <= 0.0f) return;
  // The negative strength lowers progress, and the pull fades in a straight line with the timer:
  // with force 40 and time 2 it starts at -40 and is -20 when one second is left.
  MovePoints(_lastHitPos, _startFalloff, -_retractionForce * _retractionTimer / _retractionTime, _verticalFlow,
             _horizontalFlow, true, false);
  _retractionTimer -= dt;
}

void ManipulateNailBlob::UpdateAutocomplete() {
  // Autocompletion latches: once the threshold is met it carries on whatever the percentage does,
  // until CompleteNail sets _isComplete.
  if (!_isAutocompleting && CalculatePercantage() >= _autocompletePercentage) {
    _isAutocompleting = true;
    _hapticEnabled = false;
  }
  if (_isAutocompleting && !_isComplete) {
    // The uniform flag gives every vertex weight 1, so the centre and the falloff have no effect
    // here. At strength 10 and speed 0.6, a vertex with multiplier 1 gains 0.006 per call.
    MovePoints(glm::vec3(0.0f), _falloffCurve, _strength * _autocompleteSpeed, _verticalStrength, _horizontalStrength,
               false, true);
  }
}

void ManipulateNailBlob::UpdateProgress() {
  const float progress = CalculatePercantage();
  ProgressChanged.Invoke(progress);
  // Finished is raised a single time, and from then on CalculatePercantage returns 1 without
  // looking at the vertices.
  if (progress >= 1.0f && !_finished) {
    _finished = true;
    Finished.Invoke(this);
  }
}

void ManipulateNailBlob::UpdateHaptics(float dt) {
  if (!_hapticEnabled || _isComplete) return;
  _hapticFeedbackTimer -= dt;
  // The timer keeps falling below zero while the push is weak, so the next strong enough push
  // pulses at once; pulses are then at least _hapticFeedbackMinTime apart.
  if (_hapticFeedbackTimer < 0.0f && _currentManipulateForce >= _hapticFeedbackMinForceToTrigger) {
    _hapticFeedbackTimer = _hapticFeedbackMinTime;
    if (vibration) vibration->LightImpact();
  }
}

void ManipulateNailBlob::Manipulate(glm::vec2) {
  InputManager* input = InputManager::inst();
  if (!input || !input->IS_READY_TO_MOVE || _isAutocompleting || !_toolRaycastPoint || !_started) return;
  const int mask = eng::LayerMask::GetMask({kNailLayer});
  // The probe widens with progress: radius 1 and ratio 1 at half progress cast a sphere of 1.5.
  // MovePoints still measures its falloff against the plain _radius.
  const float radius = _radius * (CalculatePercantage() * _progressToPowerRatio + 1.0f);
  eng::RaycastHit hit;
  if (!eng::Physics::SphereCast(_toolRaycastPoint->position(), radius, _toolRaycastPoint->forward(), hit,
                                eng::kInfiniteDistance, mask)) {
    // Losing contact makes the next hit a first contact again, so the distance across the gap
    // isn't counted as a push.
    _manipulating = false;
    _currentManipulateForce = 0.0f;
    return;
  }
  if (!_manipulating) {
    // First contact: the brush settles on the blob, nothing moves yet.
    _manipulating = true;
    _startPos = _lastHitPos = hit.point;
    FollowContact(hit.point);
    return;
  }
  // Force comes from how far the contact moved since the last callback, so a resting brush pushes
  // with 0. With ratio 3, a move of 0.2 gives 0.6, and anything from a third of a unit up gives 1.
  _currentManipulateForce = eng::mathf::Clamp01(glm::distance(hit.point, _lastHitPos) * _distanceToPowerRatio);
  MovePoints(hit.point, _falloffCurve, _currentManipulateForce * _strength, _verticalStrength, _horizontalStrength, false,
             false);
  FollowContact(hit.point);
  // Updated only after the force is taken from the old point; the flow back also uses it as its
  // centre.
  _lastHitPos = hit.point;
  if (Progress::Instance().SoundStatus()) {
    // The clip is started only when nothing is playing, otherwise each callback of a stroke would
    // restart it.
    if (AudioController* audio = AudioController::instance(); audio && !audio->IsPlaying() && audioClip) {
      audio->PlayAudio(audioClip);
    }
  }
  // A hard push makes the wet acrylic flow back; a new one starts the flow over.
  if (_currentManipulateForce >= _retractionActivateMaxStrength) _retractionTimer = _retractionTime;
}

void ManipulateNailBlob::FollowContact(glm::vec3 hit) {
  if (_marker) _marker->SetPosition(hit);
  if (_brush) {
    glm::vec3 at = _brush->position();
    // Only the height follows the contact; the brush's x and z are left as they are.
    at.y = hit.y;
    _brush->SetPosition(at);
  }
}

void ManipulateNailBlob::OnDragStarted(glm::vec2) { _hapticEnabled = true; }

void ManipulateNailBlob::OnDragEnded(glm::vec2) {
  _hapticEnabled = false;
  if (Progress::Instance().SoundStatus()) {
    if (AudioController* audio = AudioController::instance()) audio->PauseAudio();
  }
}

float ManipulateNailBlob::Interpolate(int i, int axis, float q) const {
  const auto& keys = _interpolatedVerticies;
  // With three keys each half of the progress covers one span: q = 0.25 is halfway from the first
  // to the second, q = 0.75 halfway from the second to the third. Otherwise one straight blend
  // runs from first to last.
  if (keys.size() >= 3) {
    if (q < 0.5f) {
      return eng::mathf::Lerp(Axis(keys[0][i], axis), Axis(keys[1][i], axis), eng::mathf::Clamp01(2.0f * q));
    }
    return eng::mathf::Lerp(Axis(keys[1][i], axis), Axis(keys[2][i], axis),
                            eng::mathf::Clamp01(2.0f * q - 1.0f));
  }
  return eng::mathf::Lerp(Axis(keys.front()[i], axis), Axis(keys.back()[i], axis), eng::mathf::Clamp01(q));
}

float ManipulateNailBlob::VertexProgress(int i) const {
  const glm::vec3& p = _pointsNormalizedPos[i];
  // The two horizontal axes make up two thirds of the value: (0.6, 0.3, 0.6) gives 0.5.
  return (p.x + p.y + p.z) / 3.0f;
}

void ManipulateNailBlob::MovePoints(glm::vec3 center, const eng::AnimationCurve& falloff, float strength,
                                    float vertical, float horizontal, bool flowing, bool uniform) {
  // Before BeginShaping there is no progress to move, and the per-vertex arrays read below are
  // still empty.
  if (!_mesh || _pointsNormalizedPos.empty()) return;
  // The contact point in the blob's own space: the distance to each vertex is then taken there,
  // scaled back to world units (the blob is scaled alike on all axes).
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  std::vector<glm::vec3>& vertices = _mesh->MutableVertices();
  const int count = static_cast<int>(vertices.size());
  // Most of the blob lies beyond the brush's radius, where the falloff is its value at 0.
  const float outside = falloff.Evaluate(0.0f);
  const float radius2 = _radius * _radius;
  _moved.clear();
  for (int i = 0; i < count; ++i) {
    const glm::vec3 offset = glm::vec3(toWorld * glm::vec4(vertices[i], 1.0f)) - center;
    const float d2 = glm::dot(offset, offset);
    float w = 1.0f;
    // The falloff is read at 1 in the centre and 0 at the rim: a vertex a quarter radius away
    // reads it at 0.75. Comparing squared distances first spares the square root for vertices
    // outside.
    if (!uniform) w = d2 >= radius2 ? outside : falloff.Evaluate(Clamp01(1.0f - std::sqrt(d2) / _radius));
    const float h = w * horizontal;
    const float v = w * vertical;
    // Out of the brush's reach and settled since its last move: it stays where it is.
    if (h == 0.0f && v == 0.0f && !_stale[i]) continue;
    // Taken before the step, so the flow back, wobble and wave below all use the progress from
    // before this move.
    const float a = VertexProgress(i);
    const float s = flowing ? strength * _retractionForceToDistance.Evaluate(a) : strength;
    const float step = s * _distanceToStrength[i] * kProgressScale;
    glm::vec3& p = _pointsNormalizedPos[i];
    const glm::vec3 before = p;
    // Clamping stops a push at the last key shape and the flow back at the first. It also lets a
    // vertex at its limit count as settled, since its progress no longer changes.
    p.x = Clamp01(p.x + step * h);
    p.z = Clamp01(p.z + step * h);
    p.y = Clamp01(p.y + step * v);
    const bool progressed = p != before;
    if (!progressed && !_stale[i]) continue;
    // A vertex that moved is worked out once more on the next step, when its wobble and wave
    // catch up with its new progress.
    _stale[i] = progressed ? 1 : 0;

    // The position is rebuilt from the key shapes on each pass, so wobble and wave offsets don't
    // pile up from step to step.
    const float x = Interpolate(i, 0, p.x);
    const float y = Interpolate(i, 1, p.y);
    const float z = Interpolate(i, 2, p.z);
    // The wet acrylic wobbles and a soft wave runs through it as it spreads.
    const float power = _perlinPowerPerDistance.Evaluate(a);
    const float noise =
        power != 0.0f ? eng::mathf::PerlinNoise((x + _perlinOffset) * _perlinFrequency, y * _perlinFrequency) : 0.0f;
    const float n = eng::mathf::Lerp(0.0f, noise * _perlinMagnitude, power);
    const float g = _progressWaveCurve.Evaluate(a);
    const glm::vec3& normal = _progressWaveNormals[i];
    // The wave moves the vertex along its normal turned a quarter around the x axis: for a normal
    // of (0, 1, 0), g = 1 and magnitude 0.2 it shifts by 0.2 in z. The noise acts on z alone.
    vertices[i] = {x, y - g * _progressWaveMagnitude * normal.z, z + n + g * _progressWaveMagnitude * normal.y};
    _moved.push_back(i);
  }
  // When nothing moved, the normals, bounds and collider mesh are left untouched.
  if (!_moved.empty()) WriteMesh(&_moved);
}

void ManipulateNailBlob::WriteMesh(const std::vector<int>* changed) {
  // The collider watches its mesh and refits to the new shape before the next query.
  if (changed) {
    UpdateNormals(*changed);
    _mesh->MarkChanged();
  } else {
    _mesh->RecalculateNormals();
  }
  _mesh->RecalculateBounds();
  if (_probeMesh) {
    std::vector<glm::vec3>& probe = _probeMesh->MutableVertices();
    const auto& vertices = _mesh->vertices();
    // Runs after the blob's vertices are final, so the surface the brush probes matches the drawn
    // one.
    for (size_t k = 0; k < _probeVertices.size(); ++k) probe[k] = vertices[_probeVertices[k]];
    _probeMesh->RecalculateBounds();
    _probeMesh->MarkChanged();
  }
}

void ManipulateNailBlob::UpdateNormals(const std::vector<int>& changed) {
  // Smooth area-weighted normals, as a full recalculation gives them, for the vertices that share
  // a triangle with a moved one.
  std::vector<glm::vec3>& normals = _mesh->MutableNormals();
  const auto& vertices = _mesh->vertices();
  // The tables were sized for the mesh as it was in Awake; if the sizes disagree, a full
  // recalculation replaces the partial one.
  if (normals.size() != vertices.size() || _normalMark.size() != vertices.size()) {
    _mesh->RecalculateNormals();
    return;
  }
  _normalDirty.clear();
  for (int i : changed) {
    for (int k = _vertexTriangleStart[i]; k < _vertexTriangleStart[i + 1]; ++k) {
      const int t = _vertexTriangles[k];
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t v = _triangles[3 * t + c];
        // The mark keeps a vertex shared by several triangles from being queued twice. It is
        // cleared again in the loop below, so the array is all zero for the next call.
        if (!_normalMark[v]) {
          _normalMark[v] = 1;
          _normalDirty.push_back(static_cast<int>(v));
        }
      }
    }
  }
  for (int v : _normalDirty) {
    _normalMark[v] = 0;
    glm::vec3 sum(0.0f);
    for (int k = _vertexTriangleStart[v]; k < _vertexTriangleStart[v + 1]; ++k) {
      const std::uint32_t* tri = &_triangles[3 * _vertexTriangles[k]];
      // The cross product is left unnormalised: its length is twice the triangle's area, which is
      // what gives larger triangles more weight.
      sum += glm::cross(vertices[tri[1]] - vertices[tri[0]], vertices[tri[2]] - vertices[tri[0]]);
    }
    const float len = glm::length(sum);
    // If the triangles cancel out or have no area, the sum has no usable direction, and straight
    // up avoids dividing by almost zero.
    normals[v] = len > 1e-12f ? sum / len : glm::vec3(0, 1, 0);
  }
}

float ManipulateNailBlob::CalculatePercantage() const {
  if (_finished) return 1.0f;
  if (_pointsNormalizedPos.empty()) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < static_cast<int>(_pointsNormalizedPos.size()); ++i) sum += VertexProgress(i);
  // Summing many vertices loses a hair of precision: a fully shaped blob reads as exactly 1.
  const float mean = sum / static_cast<float>(_pointsNormalizedPos.size());
  // A mean of 0.999995 counts as 1. Without this tolerance rounding could keep the total just
  // under 1, and UpdateProgress would not raise Finished.
  return mean >= 1.0f - 1e-5f ? 1.0f : eng::mathf::Clamp01(mean);
}

void ManipulateNailBlob::CompleteNail() {
  if (_mesh && !_interpolatedVerticies.empty()) {
    // Replaces all positions with the last key, without wobble or wave, so WriteMesh gets null and
    // recalculates every normal.
    _mesh->MutableVertices() = _interpolatedVerticies.back();
    WriteMesh(nullptr);
    _stale.assign(_stale.size(), 1);
  }
  // Ends the autocompletion moves and the haptic pulses in Update.
  _isComplete = true;
  _hapticEnabled = false;
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
}

void ManipulateNailBlob::ShapeEvenlyTo(float amount) {
  // Can be called before Start; the key shapes and progress array must exist before the loop below
  // uses them.
  if (!_started) BeginShaping();
  if (!_mesh) return;
  const float q = eng::mathf::Clamp01(amount);
  std::vector<glm::vec3>& vertices = _mesh->MutableVertices();
  for (int i = 0; i < static_cast<int>(_pointsNormalizedPos.size()); ++i) {
    // All three axes get the same value, so with three keys an amount of 0.5 lands exactly on the
    // middle shape.
    _pointsNormalizedPos[i] = glm::vec3(q);
    vertices[i] = {Interpolate(i, 0, q), Interpolate(i, 1, q), Interpolate(i, 2, q)};
  }
  // Snapped without wobble or wave: every vertex is worked out afresh on the next stroke.
  _stale.assign(_stale.size(), 1);
  WriteMesh(nullptr);
}

void ManipulateNailBlob::DisableMarker() {
  if (_marker) _marker->gameObject()->SetActive(false);
}

