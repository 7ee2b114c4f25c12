#pragma once
// The tools screen: the filers, stickers and machines tab heads, one page of tool entries per
// tab (entry templates kept switched off on the screen), the progress blocks, the more-games
// button and the back button.
namespace eng {
class GameObject;
}
class ToolsUi;

struct ToolsScreen {
  eng::GameObject* root = nullptr;
  ToolsUi* ui = nullptr;
};

ToolsScreen BuildToolsScreen(eng::GameObject* canvas);
