#pragma once
// The upgraded wall and floor looks, registered by the paths the salon screen loads them from:
//   "Prefab/SalonUpgrade/WallUpgrades/" + the Wall name numbered like the wall level
//   "Prefab/SalonUpgrade/FloorUpgrades/" + the Floor name numbered like the floor level
// so wall level 2 is "WallC" and level 5 "WallF" (level 1 is the starting look the stage is
// built with). Each name holds the material SalonWallMaterial / SalonFloorMaterial makes for
// that level; any other name loads as nothing.
namespace eng {
class Assets;
}

void RegisterSalonUpgradeLooks(eng::Assets& assets);
