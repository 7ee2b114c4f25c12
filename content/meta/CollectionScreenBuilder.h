#pragma once
// The collection screen: snapshots, powders and nail shapes tab heads, a page for each, the
// progress blocks (the snapshot block shows the likes), the saved-to-gallery note and the back
// button.
namespace eng {
class GameObject;
}
class CollectionUi;

struct CollectionScreen {
  eng::GameObject* root = nullptr;
  CollectionUi* ui = nullptr;
};

CollectionScreen BuildCollectionScreen(eng::GameObject* canvas);
