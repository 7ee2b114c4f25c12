#include "decoration/TextureRevealTool.h"

#include "decoration/GradientToMaterialSampler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/InputManager.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

// Names are compared whole and with case, so "Stiletto_Square" gets 6.8 and not the 7.5 of
// "Stiletto".
float TextureRevealTool::StartDepth(std::string_view nailShape) {
  struct Row {
    std::string_view shape;
    float z;
  };
  static constexpr Row kRows[] = {{"Oval", 6.0f},          {"Stiletto", 7.5f}, {"Coffin", 8.0f},
                                  {"Lipstick", 8.5f},      {"Mountain_Peak", 6.5f}, {"Edge", 8.5f},
                                  {"Stiletto_Square", 6.8f}};
  for (const Row& row : kRows) {
    if (row.shape == nailShape) return row.z;
  }
  return 7.0f;
}

// Looked up on each call, so a replaced nail is picked up; null while there is no nail or it has
// no sampler yet.
GradientToMaterialSampler* TextureRevealTool::Sampler() const {
  if (!nailParent || nailParent->transform().childCount() == 0) return nullptr;
  return nailParent->transform().GetChild(0)->gameObject()->GetComponent<GradientToMaterialSampler>();
}

void TextureRevealTool::Awake() {
  _transformCached = &transform();
  InputManager::MouseDragStarted.Add(this, &TextureRevealTool::OnDragStarted);
  InputManager::MouseDragged.Add(this, &TextureRevealTool::OnDraged);
  InputManager::MouseDragEnded.Add(this, &TextureRevealTool::OnDragEnded);
  if (GradientToMaterialSampler* sampler = Sampler()) sampler->reveal = 0.0f;
}

void TextureRevealTool::OnDestroy() { _start = false; }

void TextureRevealTool::OnEnable() {
  initialPos = {0.0f, 0.0f, StartDepth(ToString(Progress::Instance().SelectedNailShape))};
  _start = false;
  _transformCached->localPosition = initialPos;
  _previousPosition = initialPos;
  _currentPosition = initialPos;
  _verticalBounds.max = initialPos.z;
  const glm::vec3 end = p2 ? p2->transform().localPosition : glm::vec3(0.0f);
  initialDistance = glm::distance(initialPos, end);
  currentDistance = 1.0f;
  if (GradientToMaterialSampler* sampler = Sampler()) sampler->reveal = 0.0f;
  Show(splashColor, false);
}

void TextureRevealTool::OnDraged(glm::vec2 dragDirection) {
  if (!isActiveAndEnabled()) return;
  Move(paintable_track::TrackMove(*this, dragDirection));
}

void TextureRevealTool::Move(glm::vec2 trackMove) {
  if (!isActiveAndEnabled()) return;
  _currentPosition += glm::vec3(trackMove.x, 0.0f, trackMove.y);
}

void TextureRevealTool::OnDragStarted(glm::vec2) {
  if (!isActiveAndEnabled()) return;
  _start = true;
  Show(splashColor, true);
}

void TextureRevealTool::OnDragEnded(glm::vec2) {
  if (!isActiveAndEnabled()) return;
  Show(splashColor, false);
}

void TextureRevealTool::Update() {
  HandlePositionClamp(time().deltaTime);
  HandleMovement();
  const glm::vec3 end = p2 ? p2->transform().localPosition : glm::vec3(0.0f);
  // The share of the track still ahead: with a start 6 units from the marker and the tool 1.5
  // away, this is 0.25 and the reveal 0.75. A zero start distance counts as arrived.
  currentDistance = initialDistance > 0.0f ? glm::distance(_transformCached->localPosition, end) / initialDistance : 0.0f;
  if (_start) {
    if (GradientToMaterialSampler* sampler = Sampler()) sampler->reveal = 1.0f - currentDistance;
  }
}

void TextureRevealTool::HandlePositionClamp(float dt) {
  paintable_track::ClampPosition(_currentPosition, _horizontalBounds, _verticalBounds, dt);
}

void TextureRevealTool::HandleMovement() {
  if (_currentPosition.z < 0.0f) RevealFinishRequested.Invoke();
  // The tool only travels back toward the end marker.
  if (_currentPosition.z < _previousPosition.z) {
    _previousPosition = _currentPosition;
  } else {
    // A move up the track loses its z but keeps its sideways part: from z 5, a drag to 5.4 ends at
    // 5 again.
    _currentPosition.z = _previousPosition.z;
  }
  _transformCached->localPosition = _currentPosition;
}

