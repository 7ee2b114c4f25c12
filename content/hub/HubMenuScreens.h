#pragma once
// The frames of the screens the hub's menu opens (tools, settings, collection): a title
// card and a Back button to the salon front. A menu state gets its frame only when the scene
// has not given it a screen of its own.
namespace eng {
class GameObject;
}

// Builds the frames next to the hub screen (switched off) and hands them to the menu states on
// `flowRoot`.
void WireMenuScreens(eng::GameObject* hubScreen, eng::GameObject* flowRoot);
