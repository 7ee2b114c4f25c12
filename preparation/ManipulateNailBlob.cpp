#include "preparation/ManipulateNailBlob.h"

#include <algorithm>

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
constexpr float kProgressScale = 0.001f;

float Axis(const glm::vec3& v, int axis) { return v[axis]; }

}  // namespace

void ManipulateNailBlob::Awake() {
  // The blob shapes its own copy of the mesh; the renderer and the collider see that copy.
  if (auto* renderer = GetComponent<eng::MeshRenderer>(); renderer && renderer->mesh) {
    _mesh = std::make_shared<eng::Mesh>(*renderer->mesh);
    renderer->mesh = _mesh;
  } else {
    eng::Debug::LogWarning("ManipulateNailBlob on '" + gameObject()->name() + "' has no mesh to shape");
  }
  _meshCollider = GetComponent<eng::MeshCollider>();
  if (!_meshCollider) _meshCollider = gameObject()->AddComponent<eng::MeshCollider>();
  _meshCollider->sharedMesh = _mesh;
  if (InputManager* input = InputManager::inst()) {
    input->OnDragCallback.Add(this, &ManipulateNailBlob::Manipulate);
  }
  InputManager::MouseDragStarted.Add(this, &ManipulateNailBlob::OnDragStarted);
  InputManager::MouseDragEnded.Add(this, &ManipulateNailBlob::OnDragEnded);
}

void ManipulateNailBlob::OnDestroy() {
  if (InputManager* input = InputManager::inst()) input->OnDragCallback.RemoveAll(this);
  InputManager::MouseDragStarted.RemoveAll(this);
  InputManager::MouseDragEnded.RemoveAll(this);
}

void ManipulateNailBlob::Start() {
  if (!_started) BeginShaping();
}

void ManipulateNailBlob::BeginShaping() {
  _started = true;
  const int count = _mesh ? _mesh->vertexCount() : 0;
  _interpolatedVerticies.clear();
  for (const auto& key : _interpolatedMeshes) {
    if (key && key->vertexCount() == count) {
      _interpolatedVerticies.push_back(key->vertices());
    } else {
      eng::Debug::LogWarning("ManipulateNailBlob: a key shape of '" + gameObject()->name() +
                      "' does not match the blob's vertices and is left out");
    }
  }
  if (_interpolatedVerticies.empty() && _mesh) _interpolatedVerticies.push_back(_mesh->vertices());
  _pointsNormalizedPos.assign(count, glm::vec3(0.0f));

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
    const float t = range > 0.0f ? eng::mathf::Clamp01((travel[i] - smallest) / range) : 0.0f;
    _distanceToStrength[i] = kMaxMultiplier + (kMinMultiplier - kMaxMultiplier) * t;
  }

  if (_marker) _marker->localScale = glm::vec3(_radius);
  _hapticEnabled = true;
  if (!vibration) vibration = HapticsManager::Find();
  if (_mesh) {
    if (_mesh->normals().size() != static_cast<size_t>(count)) _mesh->RecalculateNormals();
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
    if (_animationDelayTimer <= 0.0f) SetToolInput(true);
  }
  UpdateRetraction(dt);
  UpdateAutocomplete();
  UpdateProgress();
  UpdateHaptics(dt);
}

void ManipulateNailBlob::UpdateRetraction(float dt) {
  if (_isAutocompleting || _retractionTimer <= 0.0f) return;
  MovePoints(_lastHitPos, _startFalloff, -_retractionForce * _retractionTimer / _retractionTime, _verticalFlow,
             _horizontalFlow, true, false);
  _retractionTimer -= dt;
}

void ManipulateNailBlob::UpdateAutocomplete() {
  if (!_isAutocompleting && CalculatePercantage() >= _autocompletePercentage) {
    _isAutocompleting = true;
    _hapticEnabled = false;
  }
  if (_isAutocompleting && !_isComplete) {
    MovePoints(glm::vec3(0.0f), _falloffCurve, _strength * _autocompleteSpeed, _verticalStrength, _horizontalStrength,
               false, true);
  }
}

void ManipulateNailBlob::UpdateProgress() {
  const float progress = CalculatePercantage();
  ProgressChanged.Invoke(progress);
  if (progress >= 1.0f && !_finished) {
    _finished = true;
    Finished.Invoke(this);
  }
}

void ManipulateNailBlob::UpdateHaptics(float dt) {
  if (!_hapticEnabled || _isComplete) return;
  _hapticFeedbackTimer -= dt;
  if (_hapticFeedbackTimer < 0.0f && _currentManipulateForce >= _hapticFeedbackMinForceToTrigger) {
    _hapticFeedbackTimer = _hapticFeedbackMinTime;
    if (vibration) vibration->LightImpact();
  }
}

void ManipulateNailBlob::Manipulate(glm::vec2) {
  InputManager* input = InputManager::inst();
  if (!input || !input->IS_READY_TO_MOVE || _isAutocompleting || !_toolRaycastPoint || !_started) return;
  const int mask = eng::LayerMask::GetMask({kNailLayer});
  const float radius = _radius * (CalculatePercantage() * _progressToPowerRatio + 1.0f);
  eng::RaycastHit hit;
  if (!eng::Physics::SphereCast(_toolRaycastPoint->position(), radius, _toolRaycastPoint->forward(), hit,
                                eng::kInfiniteDistance, mask)) {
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
  _currentManipulateForce = eng::mathf::Clamp01(glm::distance(hit.point, _lastHitPos) * _distanceToPowerRatio);
  MovePoints(hit.point, _falloffCurve, _currentManipulateForce * _strength, _verticalStrength, _horizontalStrength, false,
             false);
  FollowContact(hit.point);
  _lastHitPos = hit.point;
  if (Progress::Instance().SoundStatus()) {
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
  return (p.x + p.y + p.z) / 3.0f;
}

void ManipulateNailBlob::MovePoints(glm::vec3 center, const eng::AnimationCurve& falloff, float strength,
                                    float vertical, float horizontal, bool flowing, bool uniform) {
  if (!_mesh || _pointsNormalizedPos.empty()) return;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  std::vector<glm::vec3> vertices = _mesh->vertices();
  const int count = static_cast<int>(vertices.size());
  for (int i = 0; i < count; ++i) {
    const float d = glm::distance(center, glm::vec3(toWorld * glm::vec4(vertices[i], 1.0f)));
    const float a = VertexProgress(i);
    const float s = flowing ? strength * _retractionForceToDistance.Evaluate(a) : strength;
    const float w = falloff.Evaluate(eng::mathf::Clamp01(1.0f - d / _radius));
    const float h = uniform ? horizontal : w * horizontal;
    const float v = uniform ? vertical : w * vertical;
    const float step = s * _distanceToStrength[i] * kProgressScale;
    glm::vec3& p = _pointsNormalizedPos[i];
    p.x = eng::mathf::Clamp01(p.x + step * h);
    p.z = eng::mathf::Clamp01(p.z + step * h);
    p.y = eng::mathf::Clamp01(p.y + step * v);

    const float x = Interpolate(i, 0, p.x);
    const float y = Interpolate(i, 1, p.y);
    const float z = Interpolate(i, 2, p.z);
    // The wet acrylic wobbles and a soft wave runs through it as it spreads.
    const float noise = eng::mathf::PerlinNoise((x + _perlinOffset) * _perlinFrequency, y * _perlinFrequency);
    const float n = eng::mathf::Lerp(0.0f, noise * _perlinMagnitude, _perlinPowerPerDistance.Evaluate(a));
    const float g = _progressWaveCurve.Evaluate(a);
    const glm::vec3& normal = _progressWaveNormals[i];
    vertices[i] = {x, y - g * _progressWaveMagnitude * normal.z, z + n + g * _progressWaveMagnitude * normal.y};
  }
  WriteMesh(std::move(vertices));
}

void ManipulateNailBlob::WriteMesh(std::vector<glm::vec3> vertices) {
  // The collider watches the mesh and refits to the new shape before the next query.
  _mesh->SetVertices(std::move(vertices));
  _mesh->RecalculateNormals();
  _mesh->RecalculateBounds();
}

float ManipulateNailBlob::CalculatePercantage() const {
  if (_finished) return 1.0f;
  if (_pointsNormalizedPos.empty()) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < static_cast<int>(_pointsNormalizedPos.size()); ++i) sum += VertexProgress(i);
  // Summing many vertices loses a hair of precision: a fully shaped blob reads as exactly 1.
  const float mean = sum / static_cast<float>(_pointsNormalizedPos.size());
  return mean >= 1.0f - 1e-5f ? 1.0f : eng::mathf::Clamp01(mean);
}

void ManipulateNailBlob::CompleteNail() {
  if (_mesh && !_interpolatedVerticies.empty()) WriteMesh(_interpolatedVerticies.back());
  _isComplete = true;
  _hapticEnabled = false;
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
}

void ManipulateNailBlob::ShapeEvenlyTo(float amount) {
  if (!_started) BeginShaping();
  if (!_mesh) return;
  const float q = eng::mathf::Clamp01(amount);
  std::vector<glm::vec3> vertices(_pointsNormalizedPos.size());
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
    _pointsNormalizedPos[i] = glm::vec3(q);
    vertices[i] = {Interpolate(i, 0, q), Interpolate(i, 1, q), Interpolate(i, 2, q)};
  }
  WriteMesh(std::move(vertices));
}

void ManipulateNailBlob::DisableMarker() {
  if (_marker) _marker->gameObject()->SetActive(false);
}

void ManipulateNailBlob::RemapReferences(const eng::ObjectRemap& remap) {
  remap(_toolRaycastPoint);
  remap(_marker);
  remap(_brush);
  remap(vibration);
}
