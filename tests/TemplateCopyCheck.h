#pragma once
// Copies a template and lists every reference in the copy that still points into the template:
// a copied object that would act on the template's object instead of its own.
//
// Two walks over the copy, so that neither relies on the copy being right:
//  - every eng::Ref and eng::Handle made or copied while the copy is made (also those inside containers and
//    structs of the components, and those a hand-written copy constructor made from a pointer);
//  - every pointer-sized word of every copied component that still holds the template's value
//    at that place and points into the template (a raw pointer field nobody remaps).
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace template_check {

inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

// Every reference and weak handle made or copied on this thread while it is open and still alive.
class RefCensus : public eng::RefWatch {
 public:
  std::vector<void**> slots;
  std::vector<eng::HandleSlot*> handles;

 private:
  void Copied(void** slot) override { slots.push_back(slot); }
  void Made(void** slot) override { slots.push_back(slot); }
  void Dropped(void** slot) override { Forget(slots, slot); }
  void Copied(eng::HandleSlot* handle) override { handles.push_back(handle); }
  void Made(eng::HandleSlot* handle) override { handles.push_back(handle); }
  void Dropped(eng::HandleSlot* handle) override { Forget(handles, handle); }
  template <class S>
  static void Forget(std::vector<S>& list, S slot) {
    auto it = std::find(list.rbegin(), list.rend(), slot);
    if (it != list.rend()) list.erase(std::next(it).base());
  }
};

// The memory of a tree's objects and components, and what to call each piece.
class TreeMemory {
 public:
  struct Piece {
    std::uintptr_t begin, end;
    const eng::GameObject* object;
    const eng::Component* component;  // null: the object or its transform
  };

  void Add(const eng::GameObject& go) {
    auto at = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
    pieces_.push_back({at(&go), at(&go) + sizeof(eng::GameObject), &go, nullptr});
    for (const auto& c : go.components()) pieces_.push_back({at(c.get()), at(c.get()) + c->objectSize(), &go, c.get()});
    for (eng::Transform* child : go.transform().children()) Add(*child->gameObject());
  }
  void Seal() {
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.begin < b.begin; });
  }
  const Piece* Find(const void* p) const {
    auto a = reinterpret_cast<std::uintptr_t>(p);
    auto it = std::upper_bound(pieces_.begin(), pieces_.end(), a, [](std::uintptr_t v, const Piece& x) { return v < x.begin; });
    if (it == pieces_.begin()) return nullptr;
    --it;
    return a < it->end ? &*it : nullptr;
  }
  const std::vector<Piece>& pieces() const { return pieces_; }

  static std::string Describe(const Piece& p) {
    std::string s = "\"" + p.object->name() + "\"";
    if (p.component) s += " " + TypeName(typeid(*p.component));
    return s;
  }

 private:
  std::vector<Piece> pieces_;
};

// Copies `source` into a store of its own and answers one line per stray reference.
inline std::vector<std::string> StrayReferencesInCopy(const eng::GameObject& source) {
  TreeMemory original;
  original.Add(source);
  original.Seal();

  eng::Scene store("template-check", nullptr);
  std::vector<void**> refs;
  std::vector<eng::HandleSlot*> handles;
  eng::GameObject* copy;
  {
    RefCensus census;
    copy = store.Instantiate(source);
    refs = census.slots;
    handles = census.handles;
  }
  TreeMemory copied;
  copied.Add(*copy);
  copied.Seal();

  std::vector<std::string> strays;
  auto where = [&](const void* p) {
    const TreeMemory::Piece* holder = copied.Find(p);
    return holder ? TreeMemory::Describe(*holder) : std::string("a container of the copy");
  };
  for (void** slot : refs) {
    if (const TreeMemory::Piece* target = original.Find(*slot)) {
      strays.push_back("a Ref in " + where(slot) + " points at the template's " + TreeMemory::Describe(*target));
    }
  }
  for (eng::HandleSlot* handle : handles) {
    const eng::Object* aim = handle->token() ? handle->token()->object : nullptr;
    if (const TreeMemory::Piece* target = aim ? original.Find(aim) : nullptr) {
      strays.push_back("a Handle in " + where(handle) + " points at the template's " + TreeMemory::Describe(*target));
    }
  }
  // Component for component, the copy has the template's layout.
  std::vector<const eng::Component*> from, to;
  auto collect = [](const eng::GameObject& root, std::vector<const eng::Component*>& out) {
    std::vector<const eng::GameObject*> open{&root};
    while (!open.empty()) {
      const eng::GameObject* go = open.back();
      open.pop_back();
      for (const auto& c : go->components()) out.push_back(c.get());
      const auto& children = go->transform().children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back((*it)->gameObject());
    }
  };
  collect(source, from);
  collect(*copy, to);
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    const std::size_t words = from[i]->objectSize() / sizeof(void*);
    for (std::size_t w = 0; w < words; ++w) {
      void* was;
      void* is;
      std::memcpy(&was, reinterpret_cast<const char*>(from[i]) + w * sizeof(void*), sizeof(void*));
      std::memcpy(&is, reinterpret_cast<const char*>(to[i]) + w * sizeof(void*), sizeof(void*));
      const TreeMemory::Piece* target = was == is ? original.Find(is) : nullptr;
      if (target) {
        strays.push_back("a field at byte " + std::to_string(w * sizeof(void*)) + " of " + where(to[i]) +
                         " points at the template's " + TreeMemory::Describe(*target));
      }
    }
  }
  return strays;
}

}  // namespace template_check
