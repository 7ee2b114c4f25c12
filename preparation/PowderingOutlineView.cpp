#include "preparation/PowderingOutlineView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void PowderingOutlineView::Awake() { _meshRenderer = GetComponent<eng::MeshRenderer>(); }

void PowderingOutlineView::Update() {
  _animationTimer += _animationSpeed * time().deltaTime;
  // The guide's own copy of the material, so two outlines never pulse together by accident.
  if (_meshRenderer) _meshRenderer->material()->SetFloat("_Alpha", std::fabs(std::sin(_animationTimer)));
}
