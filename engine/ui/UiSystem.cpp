#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"

namespace eng {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Install(Runtime& runtime) {
  if (UiSystem* existing = Find(runtime)) return *existing;
  auto system = std::make_shared<UiSystem>(runtime);
  runtime.world().AddSystem(system);
  std::weak_ptr<UiSystem> weak = system;
  runtime.input().SetPointerOverUIQuery([weak](glm::vec2 p) {
    auto s = weak.lock();
    return s && s->IsPointerOverUI(p);
  });
  return *system;
}

UiSystem* UiSystem::Find(Runtime& runtime) { return runtime.world().FindSystem<UiSystem>(); }

std::vector<Scene*> UiSystem::Scenes() const {
  std::vector<Scene*> scenes;
  if (Scene* active = runtime_.scenes().active()) scenes.push_back(active);
  scenes.push_back(&runtime_.scenes().persistent());
  return scenes;
}

void UiSystem::ReadKeys() {
  watch_.Read(Scenes(), runtime_.input().screenWidth(), runtime_.input().screenHeight());
}

void UiSystem::Layout() {
  ReadKeys();
  RunLayout();
}

void UiSystem::RunLayout() {
  // The watch holds the key of the state before each pass; the pass settled when the state
  // after it reads the same.
  const std::vector<Scene*> scenes = Scenes();
  const int width = runtime_.input().screenWidth();
  const int height = runtime_.input().screenHeight();
  layoutFrame_ = runtime_.time().frameCount;
  unsettled_ = true;
  for (int pass = 0; pass < kMaxPasses && unsettled_; ++pass) {
    watch_.SwapLayoutKey(builtLayout_);
    tree_.Build(scenes, width, height);
    ++layoutPasses_;
    watch_.Read(scenes, width, height);
    unsettled_ = !(watch_.layoutKey() == builtLayout_);
  }
  watch_.SwapLayoutKey(builtLayout_);
  watch_.SwapLookKey(builtLook_);
  drawStale_ = true;
}

void UiSystem::Refresh() {
  ReadKeys();
  // A layout that keeps changing itself is tried again once a frame, not at every hit test.
  const bool retry = unsettled_ && layoutFrame_ != runtime_.time().frameCount;
  if (retry || !(watch_.layoutKey() == builtLayout_)) {
    RunLayout();
  } else if (!(watch_.lookKey() == builtLook_)) {
    watch_.SwapLookKey(builtLook_);
    drawStale_ = true;
  }
}

void UiSystem::PreUpdate() {
  Refresh();
  pointer_.Process(runtime_.input(), tree_);
}

void UiSystem::CollectDrawList(UiDrawList& out) {
  // Components changed the UI during the frame: bring it up to date before drawing.
  Refresh();
  if (drawStale_) {
    drawList_.Clear();
    tree_.CollectDrawList(drawList_);
    ++drawListBuilds_;
    drawStale_ = false;
  }
  out.batches.insert(out.batches.end(), drawList_.batches.begin(), drawList_.batches.end());
}

GameObject* UiSystem::Raycast(glm::vec2 screen) {
  Refresh();
  return tree_.Raycast(screen);
}

bool UiSystem::IsPointerOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }

}  // namespace eng
