#include "engine/ui/UiChangeWatch.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"

namespace eng {

void UiChangeWatch::Read(const std::vector<Scene*>& scenes, int screenWidth, int screenHeight) {
  layout_.Clear();
  look_.Clear();
  layout_.Add(screenWidth);
  layout_.Add(screenHeight);
  layout_.Add(Fonts::generation());
  // The same canvases, in the same order, as the layout pass visits.
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->roots()) {
      if (!root->activeSelf() || root->isDestroying()) continue;
      for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
        if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
        layout_.AddPointer(canvas->token().get());
        VisitCanvasTree(*canvas->gameObject());
      }
    }
  }
}

void UiChangeWatch::VisitCanvasTree(const GameObject& object) {
  // Identities are the liveness tokens: the UI tree holds handles (tokens) of what it recorded,
  // so a new object can never pass for a recorded one that was destroyed.
  layout_.AddPointer(object.token().get());
  layout_.Add(object.activeSelf());
  layout_.Add(object.isDestroying());
  if (!object.activeSelf() || object.isDestroying()) return;
  const Transform& t = object.transform();
  layout_.Add(t.localPosition);
  layout_.Add(t.localRotation);
  layout_.Add(t.localScale);
  for (const auto& component : object.components()) {
    const Component& c = *component;
    layout_.AddPointer(c.token().get());
    layout_.AddPointer(&typeid(c));
    layout_.Add(c.enabled());
    if (!c.enabled()) continue;
    if (const auto* source = dynamic_cast<const UiChangeSource*>(&c)) {
      source->WriteLayoutKey(layout_);
      source->WriteLookKey(look_);
    }
  }
  layout_.Add(t.childCount());
  for (const Transform* child : t.children()) VisitCanvasTree(*child->gameObject());
}

}  // namespace eng
