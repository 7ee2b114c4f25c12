/*
 * Ties each wall and floor level from 2 up to a loader that makes its material; the lambdas copy
 * the level, so they stay valid after the loop.
 */
#include "content/salon/SalonUpgradeLooks.h"

#include "content/salon/SalonStage.h"
#include "engine/core/Assets.h"
#include "meta/SalonState.h"

void RegisterSalonUpgradeLooks(eng::Assets& assets) {
  for (int level = 2; level <= kSalonWallLevels; ++level) {
    assets.RegisterLoader(SalonState::WallMaterialPath(level), [level] { return SalonWallMaterial(level); });
  }
  for (int level = 2; level <= kSalonFloorLevels; ++level) {
    assets.RegisterLoader(SalonState::FloorMaterialPath(level), [level] { return SalonFloorMaterial(level); });
  }
}
