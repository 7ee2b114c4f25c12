#pragma once
// The bead of wet acrylic on the nail that the brush pushes into shape. Every vertex carries its
// own progress (x, y, z in 0..1) between the key shapes of the blob (the bead as laid, optionally
// a halfway shape, the finished nail); the brush raises the progress of the vertices near where it
// touches, a hard push makes the acrylic flow back for a moment, and near the end the blob
// settles into the finished nail by itself.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class AudioClip;
class Mesh;
class MeshCollider;
class Transform;
}  // namespace eng
class HapticsManager;

class ManipulateNailBlob : public eng::ComponentOf<ManipulateNailBlob> {
 public:
  static inline eng::Event<ManipulateNailBlob*> Spawned;
  static inline eng::Event<float> ProgressChanged;
  static inline eng::Event<ManipulateNailBlob*> Finished;

  // The collision layer the probe looks at.
  static constexpr const char* kNailLayer = "Nail";

  // Key shapes: same vertices in the same order as the blob's mesh; first = bead, last = nail.
  std::vector<std::shared_ptr<eng::Mesh>> _interpolatedMeshes;
  // The surface the brush probes, as triangles over the blob's vertices (asset data): the blob's
  // upper side, sparser than the drawn mesh so the probe and the collider refit stay cheap.
  // Empty: the brush probes the whole blob mesh.
  std::vector<std::uint32_t> _probeTriangles;
  float _radius = 1.0f;
  float _strength = 10.0f;
  eng::AnimationCurve _falloffCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  eng::Ref<eng::Transform> _toolRaycastPoint;
  eng::Ref<eng::Transform> _marker;
  eng::Ref<eng::Transform> _brush;
  float _horizontalStrength = 1.0f;
  float _verticalStrength = 1.0f;
  float _horizontalFlow = 1.0f;
  float _verticalFlow = 1.0f;
  float _perlinOffset = 0.2f;
  float _perlinFrequency = 6.0f;
  float _perlinMagnitude = 0.1f;
  eng::AnimationCurve _perlinPowerPerDistance = eng::AnimationCurve::Constant(0, 1, 0);
  float _progressWaveMagnitude = 0.2f;
  eng::AnimationCurve _progressWaveCurve = eng::AnimationCurve::Constant(0, 1, 0);
  float _distanceToPowerRatio = 3.0f;
  float _progressToPowerRatio = 1.0f;
  float _retractionActivateMaxStrength = 0.3f;
  float _retractionTime = 2.0f;
  float _retractionForce = 40.0f;
  eng::AnimationCurve _retractionForceToDistance = eng::AnimationCurve::Constant(0, 1, 1);
  float _autocompletePercentage = 0.9f;
  float _autocompleteSpeed = 0.6f;
  // Retraction pulls everywhere alike.
  eng::AnimationCurve _startFalloff = eng::AnimationCurve::Constant(0, 1, 1);

  static constexpr float _hapticFeedbackMinTime = 0.1f;
  static constexpr float _hapticFeedbackMinForceToTrigger = 0.05f;
  static constexpr float _animationDelay = 1.0f;

  // Set by the step once the blob lies on the nail; the phase state clears it when done.
  bool IS_READY_FOR_POWDER = false;
  eng::Ref<HapticsManager> vibration;
  std::shared_ptr<eng::AudioClip> audioClip;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  float CalculatePercantage() const;
  // Snaps the blob into the finished nail.
  void CompleteNail();
  void DisableMarker();
  // Brings every vertex to the same progress at once (the development cheat, level checks).
  void ShapeEvenlyTo(float amount);
  // One brush contact, once per drag callback of the input manager.
  void Manipulate(glm::vec2 currentPos);
  void OnDragStarted(glm::vec2);
  void OnDragEnded(glm::vec2);
  // Moves the vertices around `center` (world) and refits the collider.
  void MovePoints(glm::vec3 center, const eng::AnimationCurve& falloff, float strength, float vertical, float horizontal,
                  bool flowing, bool uniform);

  // What the shaping has reached, for the screen, the tests and the bot.
  const std::vector<glm::vec3>& pointProgress() const { return _pointsNormalizedPos; }
  const std::vector<float>& strengthMultipliers() const { return _distanceToStrength; }
  float retractionTimer() const { return _retractionTimer; }
  bool isAutocompleting() const { return _isAutocompleting; }
  bool isFinished() const { return _finished; }
  bool isManipulating() const { return _manipulating; }
  float currentForce() const { return _currentManipulateForce; }
  std::shared_ptr<eng::Mesh> mesh() const { return _mesh; }
  // The blob's vertices that make its upper side, the one the brush feels (empty: all of them).
  const std::vector<int>& probeVertices() const { return _probeVertices; }
  // The position of coordinate `axis` of vertex `i` at progress `q` between the key shapes.
  float Interpolate(int i, int axis, float q) const;


 private:
  void BeginShaping();
  void SetToolInput(bool on) const;
  void FollowContact(glm::vec3 hit);
  void UpdateRetraction(float dt);
  void UpdateAutocomplete();
  void UpdateProgress();
  void UpdateHaptics(float dt);
  float VertexProgress(int i) const;
  void BuildProbeSurface();
  void BuildTriangleLinks();
  // Writes the vertices; `changed` lists the ones that moved (all of them when null).
  void WriteMesh(const std::vector<int>* changed);
  void UpdateNormals(const std::vector<int>& changed);

  std::shared_ptr<eng::Mesh> _mesh;
  eng::Ref<eng::MeshCollider> _meshCollider;
  // Which vertices must be worked out on the next deformation even when their progress does not
  // change: all after a snap, and those that moved last time (their wobble and wave follow the
  // progress one step late).
  std::vector<std::uint8_t> _stale;
  std::vector<int> _moved;
  // Triangles of each vertex (offsets into _vertexTriangles), for normals of just the moved part.
  std::vector<int> _vertexTriangleStart;
  std::vector<int> _vertexTriangles;
  std::vector<std::uint32_t> _triangles;
  std::vector<std::uint8_t> _normalMark;
  std::vector<int> _normalDirty;
  // The probe surface: its mesh and which blob vertex each of its vertices is.
  std::shared_ptr<eng::Mesh> _probeMesh;
  std::vector<int> _probeVertices;
  std::vector<std::vector<glm::vec3>> _interpolatedVerticies;
  std::vector<glm::vec3> _pointsNormalizedPos;
  std::vector<float> _distanceToStrength;
  std::vector<glm::vec3> _progressWaveNormals;
  glm::vec3 _startPos{0.0f};
  glm::vec3 _lastHitPos{0.0f};
  bool _started = false;
  bool _manipulating = false;
  bool _finished = false;
  bool _isAutocompleting = false;
  bool _isComplete = false;
  bool _hapticEnabled = false;
  float _currentManipulateForce = 0.0f;
  float _retractionTimer = 0.0f;
  float _hapticFeedbackTimer = 0.0f;
  float _animationDelayTimer = 0.0f;
};
