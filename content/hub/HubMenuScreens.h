#pragma once
// The screens the hub's menu opens: tools, settings and the collection, built next to the hub
// screen (switched off) and handed to their states on `flowRoot`; and the snapshot taker that
// fills the collection after each level.
namespace eng {
class GameObject;
}

void WireMenuScreens(eng::GameObject* hubScreen, eng::GameObject* flowRoot);
