#pragma once
// The render components of one runtime that take part in the frame: renderers, cameras, lights,
// particle systems, virtual cameras and camera brains add themselves here while they are enabled
// on an active object (OnEnable) and leave on OnDisable or destruction, so the renderer and the
// camera brain never walk the scene to find them. Each list is kept in the order the components
// were created (a scene built by code, or a template copy, creates them in tree order), whatever
// order they were enabled in: draw order among equals stays the same when objects are switched
// off and on.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Runtime;
class Renderer;
class Camera;
class Light;
class ParticleSystem;
class VirtualCamera;
class CameraBrain;
class RenderListBase;

// A component's place in one list, and its creation number that orders the list. Copies
// (template instances) are new components: a new number, unregistered; destroying a registered
// component takes it out of its list.
class RenderSlot {
 public:
  RenderSlot();
  RenderSlot(const RenderSlot&) : RenderSlot() {}
  RenderSlot& operator=(const RenderSlot&) = delete;
  ~RenderSlot();
  bool registered() const { return list_ != nullptr; }
  // Out of whichever list holds it (nothing when unlisted).
  void Leave();

 private:
  friend class RenderListBase;
  RenderListBase* list_ = nullptr;
  std::size_t index_ = 0;
  std::uint64_t sequence_ = 0;
};

// The bookkeeping of a list ordered by creation: a component created last (the usual case while a
// scene loads) is appended; an older one is inserted in its place; removal leaves a hole, closed
// on the next read.
class RenderListBase {
 public:
  RenderListBase() = default;
  RenderListBase(const RenderListBase&) = delete;
  RenderListBase& operator=(const RenderListBase&) = delete;
  virtual ~RenderListBase();

  void Remove(RenderSlot& slot);

 protected:
  std::size_t Claim(RenderSlot& slot);     // the new item goes in at the returned index
  void Compact();
  virtual void ClearItem(std::size_t index) = 0;
  virtual void InsertItem(std::size_t index) = 0;  // room for the item Claim placed there
  virtual void MoveItem(std::size_t from, std::size_t to) = 0;
  virtual void Truncate(std::size_t size) = 0;

 private:
  std::vector<RenderSlot*> slots_;
  bool holes_ = false;
};

template <class T>
class RenderList final : public RenderListBase {
 public:
  ~RenderList() override = default;
  void Add(T* item, RenderSlot& slot) {
    if (slot.registered()) return;
    const std::size_t index = Claim(slot);
    items_[index] = item;
  }
  // The registered items in creation order. Valid until the next Add or Remove.
  const std::vector<T*>& items() {
    Compact();
    return items_;
  }

 private:
  void ClearItem(std::size_t index) override { items_[index] = nullptr; }
  void InsertItem(std::size_t index) override { items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), nullptr); }
  void MoveItem(std::size_t from, std::size_t to) override { items_[to] = items_[from]; }
  void Truncate(std::size_t size) override { items_.resize(size); }
  std::vector<T*> items_;
};

class RenderRegistry {
 public:
  static RenderRegistry& Of(Runtime& runtime);

  RenderList<Renderer> renderers;
  RenderList<Camera> cameras;
  RenderList<Light> lights;
  RenderList<ParticleSystem> particleSystems;
  RenderList<VirtualCamera> virtualCameras;
  RenderList<CameraBrain> cameraBrains;
};

}  // namespace eng
