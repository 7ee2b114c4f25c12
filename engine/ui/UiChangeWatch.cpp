#include "engine/ui/UiChangeWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"

namespace eng {

void UiChangeWatch::Read(const std::vector<Scene*>& scenes, int screenWidth, int screenHeight) {
  layout_.Clear();
  look_.Clear();
  nextCast_ = 0;
  layout_.Add(screenWidth);
  layout_.Add(screenHeight);
  layout_.Add(Fonts::generation());
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->roots()) {
      if (!root->isDestroying()) FindCanvases(*root);
    }
  }
  casts_.resize(nextCast_);  // forget what is no longer met
}

const UiChangeWatch::Cast& UiChangeWatch::CastOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  if (nextCast_ == casts_.size()) casts_.emplace_back();
  Cast& cast = casts_[nextCast_++];
  if (cast.component != &component || cast.type != type) {
    cast = Cast{&component, type, dynamic_cast<const Canvas*>(&component),
                dynamic_cast<const UiChangeSource*>(&component)};
  }
  return cast;
}

// Active objects, depth first, as the layout pass finds its root canvases: the first enabled
// canvas on the way down is a root canvas, and everything below it belongs to it.
void UiChangeWatch::FindCanvases(const GameObject& object) {
  if (!object.activeSelf()) return;
  bool isCanvas = false;
  for (const auto& component : object.components()) {
    const Cast& cast = CastOf(*component);
    if (cast.canvas && cast.canvas->enabled()) {
      layout_.AddPointer(cast.canvas->token().get());
      isCanvas = true;
    }
  }
  if (isCanvas) {
    nextCast_ -= object.components().size();  // the canvas walk meets the same components again
    VisitCanvasTree(object);
    return;
  }
  for (const Transform* child : object.transform().children()) FindCanvases(*child->gameObject());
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
    const Cast& cast = CastOf(c);
    layout_.AddPointer(c.token().get());
    layout_.AddPointer(cast.type);
    layout_.Add(c.enabled());
    if (cast.source && c.enabled()) {
      cast.source->WriteLayoutKey(layout_);
      cast.source->WriteLookKey(look_);
    }
  }
  layout_.Add(t.childCount());
  for (const Transform* child : t.children()) VisitCanvasTree(*child->gameObject());
}

}  // namespace eng
