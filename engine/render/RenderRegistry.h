#pragma once
// The render components of one runtime that take part in the frame: renderers, cameras, lights,
// particle systems, virtual cameras and camera brains add themselves here while they are enabled on an active
// object (OnEnable) and leave on OnDisable or destruction, so the renderer and the camera brain
// never walk the scene to find them. Each list keeps the order of registration, which makes
// draw order deterministic: a scene's objects register in tree order as it loads, and one
// enabled later joins the end.
#include <cstddef>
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

// A component's place in one list. Copies (template instances) start unregistered; destroying a
// registered component takes it out of its list.
class RenderSlot {
 public:
  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) = delete;
  ~RenderSlot();
  bool registered() const { return list_ != nullptr; }

 private:
  friend class RenderListBase;
  RenderListBase* list_ = nullptr;
  std::size_t index_ = 0;
};

// The bookkeeping of a registration-ordered list: removal leaves a hole, closed on the next read.
class RenderListBase {
 public:
  RenderListBase() = default;
  RenderListBase(const RenderListBase&) = delete;
  RenderListBase& operator=(const RenderListBase&) = delete;
  virtual ~RenderListBase();

  void Remove(RenderSlot& slot);

 protected:
  std::size_t Claim(RenderSlot& slot);     // the new item goes at the returned index
  void Compact();
  virtual void ClearItem(std::size_t index) = 0;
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
    items_.resize(Claim(slot) + 1);
    items_.back() = item;
  }
  // The registered items in registration order. Valid until the next Add or Remove.
  const std::vector<T*>& items() {
    Compact();
    return items_;
  }

 private:
  void ClearItem(std::size_t index) override { items_[index] = nullptr; }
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
