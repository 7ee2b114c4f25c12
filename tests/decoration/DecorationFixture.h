#pragma once
// The real game scene, headless, with simulated time, brought to the decoration phase of a level
// with a filed nail of a chosen shape on the table (as the filing step hands it over).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/customers/CustomerPalette.h"
#include "content/hand/NailShapes.h"
#include "decoration/StencilBrushPainter.h"
#include "decoration/StencilStepHandler.h"
#include "decoration/StencilUiHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "framework/InputManager.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "progress/Progress.h"
#include "services/AnalyticsSink.h"
#include "services/ZephAnalyticsManager.h"

class DecorationSink : public AnalyticsSink {
 public:
  std::vector<AnalyticsRecord> records;
  void Record(const AnalyticsRecord& record) override { records.push_back(record); }
  int Count(const std::string& name, const std::string& key, const std::string& value) const {
    int n = 0;
    for (const auto& r : records) {
      const EventValue* v = r.params.Find(key);
      if (r.name == name && v && v->Text() == value) ++n;
    }
    return n;
  }
};

class DecorationTest : public ::testing::Test {
 public:
  DecorationTest() : rt(Settings()) {
    sink = std::make_shared<DecorationSink>();
    ZephAnalyticsManager::SetSink(sink);
    eng::UiSystem::Install(rt);
  }
  ~DecorationTest() override { ZephAnalyticsManager::SetSink(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }

  // Loads the game at a global level (regular or VIP), enters the level and jumps to its
  // decoration phase; levels 1 and 2 and VIP levels have no sanding.
  void ReachDecoration(int level, bool vip = false, NailShape shape = NailShape::Coffin) {
    Progress& p = Progress::Instance();
    p.SetCurrentLevel(level);
    p.SetIS_VIP_LEVEL(vip);
    InstallGameContent(rt);
    StartGame(rt);
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    flow = root->GetComponent<GameFlow>();
    play = root->GetComponent<GameplayState>();
    phases = play->mPlayPhasesControl;
    if (!dynamic_cast<GameplayState*>(flow->CurrentState())) flow->_SwitchState(GameState::Play);
    ASSERT_TRUE(rt.RunUntil([&] { return phases->currentPhaseState() != nullptr; }, 2.0f));
    p.SetIS_VIP_LEVEL(vip);
    p.SelectedNailShape = shape;
    HandOverNail(shape);
    while (!InDecoration()) phases->_OnPhaseFinished();
    polishing = phases->gameObject()->GetComponent<PolishingState>();
    step = polishing->_stencilStepHandler;
    ui = polishing->stencilUiPanel->GetComponent<StencilUiHandler>();
    rt.Frame(1.0f / 60);
  }
  // A filed nail of that shape, as the filing step leaves it for the decoration.
  void HandOverNail(NailShape shape) {
    StencilStepHandler* handler = phases->gameObject()->GetComponent<PolishingState>()->_stencilStepHandler;
    eng::GameObject* nail = handler->gameObject()->CreateChild("FilingNailMesh");
    auto* renderer = nail->AddComponent<eng::MeshRenderer>();
    renderer->mesh = MakeNailMesh(shape, 0.02f, 0.015f);
    renderer->SetSharedMaterial(std::make_shared<eng::Material>("Standard"));
    handler->nailModel = nail;
    handler->GetReadyForStencil();
    if (handler->nailParent) nail->transform().SetParent(handler->nailParent, false);
  }
  bool InDecoration() const { return dynamic_cast<PolishingState*>(phases->currentPhaseState()) != nullptr; }
  // The phase has ended: the rewards have started.
  bool PhaseEnded() const { return play->currentPlayState() != static_cast<State*>(phases); }

  eng::GameObject* Find(const std::string& name) const {
    eng::Transform* t = polishing->stencilUiPanel->transform().FindDeep(name);
    return t ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& name) const {
    eng::GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  // The ids of the colour list's shown entries, in order.
  std::vector<int> ColourIds() const {
    std::vector<int> ids;
    for (eng::Transform* entry : ui->color_content->transform().children()) {
      if (!entry->gameObject()->activeSelf()) continue;
      ids.push_back(std::stoi(entry->Find("id")->gameObject()->GetComponent<eng::Text>()->text));
    }
    return ids;
  }
  std::shared_ptr<eng::Material> NailLayer() const {
    return step->nailModel->GetComponent<eng::Renderer>()->sharedMaterials().at(1);
  }
  std::shared_ptr<eng::Material> StencilLayer() const {
    auto& m = step->newSelectedSTencil->GetComponent<eng::Renderer>()->sharedMaterials();
    return m.size() > 1 ? m[1] : nullptr;
  }
  StencilBrushPainter* Brush() const { return step->stencilBrush->GetComponent<StencilBrushPainter>(); }
  // A finger drag down the screen by this fraction of its height, over a few frames.
  void DragDown(float amount, int frames = 5) {
    InputManager::MouseDragStarted.Invoke({270.0f, 500.0f});
    for (int i = 0; i < frames; ++i) {
      InputManager::MouseDragged.Invoke({0.0f, amount / frames});
      rt.Frame(1.0f / 60);
    }
    InputManager::MouseDragEnded.Invoke({270.0f, 200.0f});
  }
  // The stroke's entry delay passes.
  // A drag down that takes the stencil stroke this much further, at the sensitivity the brush
  // takes from the view when the drag starts.
  void StrokeDown(float progress, int frames = 5) { DragDown(progress / Brush()->ViewSensitivity(), frames); }
  void WaitForBrush() { rt.RunSeconds(StencilBrushPainter::_animatorDelayTime + 0.1f); }

  eng::Runtime rt;
  std::shared_ptr<DecorationSink> sink;
  GameFlow* flow = nullptr;
  GameplayState* play = nullptr;
  PlayPhasesControl* phases = nullptr;
  PolishingState* polishing = nullptr;
  StencilStepHandler* step = nullptr;
  StencilUiHandler* ui = nullptr;
};
