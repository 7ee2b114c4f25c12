#include "decoration/StencilStepHandler.h"

#include <algorithm>

#include "decoration/AllFingersPosHandler.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/CameraManager.h"
#include "framework/InputManager.h"
#include "progress/Progress.h"

namespace {

constexpr const char* kBrushMoveDelayTimer = "BrushMoveDelay";

eng::Renderer* RendererOf(eng::GameObject* object) { return object ? object->GetComponent<eng::Renderer>() : nullptr; }

void DestroyAndClear(eng::Ref<eng::GameObject>& object) {
  if (object) eng::Destroy(object);
  object = nullptr;
}

// The shape's nails on the five-finger hand, in the order of the model names.
eng::GameObject* FingerSet(AllFingersPosHandler& hand, int index) {
  // The order must match ModelNames, whose indexes are passed in. The index is not checked, so it
  // has to lie between 0 and kShapeCount - 1.
  eng::GameObject* sets[StencilStepHandler::kShapeCount] = {hand.Oval,         hand.Stiletto, hand.Coffin,
                                                           hand.Lipstick,     hand.MountainPeak, hand.Edge,
                                                           hand.StilettoSquare};
  return sets[index];
}

}  // namespace

// A name's position here also serves as the index into FingerSet and _stencilParents, so all three
// must be reordered together.
const std::array<const char*, StencilStepHandler::kShapeCount>& StencilStepHandler::ModelNames() {
  static const std::array<const char*, kShapeCount> kNames = {"Oval",         "Stiletto", "Coffin",        "Lipstick",
                                                              "MountainPeak", "Edge",     "StilettoSquare"};
  return kNames;
}

// Needs an exact match, case included: "Coffin" gives 2, while a name outside the list gives no
// index and the caller goes without a shape.
std::optional<int> StencilStepHandler::ShapeIndexOfModel(std::string_view name) {
  const auto& names = ModelNames();
  for (int i = 0; i < kShapeCount; ++i) {
    if (name == names[i]) return i;
  }
  return std::nullopt;
}

// The strings must equal those in ModelNames, not the enum spelling: Mountain_Peak becomes
// "MountainPeak". Otherwise ShapeIndexOfModel would not find the nail again.
const char* StencilStepHandler::ModelNameOf(NailShape shape) {
  switch (shape) {
    case NailShape::Oval: return "Oval";
    case NailShape::Stiletto: return "Stiletto";
    case NailShape::Coffin: return "Coffin";
    case NailShape::Lipstick: return "Lipstick";
    case NailShape::Mountain_Peak: return "MountainPeak";
    case NailShape::Edge: return "Edge";
    case NailShape::Stiletto_Square: return "StilettoSquare";
  }
  return "";
}

void StencilStepHandler::Awake() {
  // Remembered in world space so that OnEnable can put the brush back after a stroke has moved it.
  if (stencilBrush) stencilPainterStartPos = stencilBrush->transform().position();
}

void StencilStepHandler::OnEnable() {
  DestroyFingerAccessories();
  paintingDone = false;
  if (stencilBrush) stencilBrush->transform().SetPosition(stencilPainterStartPos);
  request = Progress::Instance().GetNextCustomerRequest();
  RemoveStencil();
  HideAllAccessories();
  Show(stencilBrushParent, false);
  Show(tutorialHand, false);
  Show(closeView, false);
  // The plain nail shows only until a filed nail has been handed over.
  Show(usedNail, nailModel == nullptr);
}

// Returns a fresh copy on each call, so the caller may change its settings without touching the
// loaded asset. The result is null when the colour is not found, which callers have to test.
std::shared_ptr<eng::Material> StencilStepHandler::CopyColorMaterial(const std::string& name) const {
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  const std::string path = (vip ? kVipStencilColorFolder : kStencilColorFolder) + name;
  auto source = eng::Runtime::Current().assets().Load<eng::Material>(path);
  if (!source) {
    eng::Debug::LogWarning("Decoration: no colour material at " + path);
    return nullptr;
  }
  return std::make_shared<eng::Material>(*source);
}

void StencilStepHandler::GetStencil(int index) {
  // The old stencil goes first, so none is left over even when no new one can be placed below.
  RemoveStencil();
  // The brush painter reads this index at the end of the stroke to tell a patterned one, which
  // waits for the peel, from a plain one.
  selectedStencilIndex = index;
  const std::optional<int> shape = nailModel ? ShapeIndexOfModel(nailModel->name()) : std::nullopt;
  if (!shape || !_prefab_stencil || !_stencilParents[*shape]) return;
  eng::Transform* anchor = &_stencilParents[*shape]->transform();
  newSelectedSTencil = gameObject()->scene()->Instantiate(*_prefab_stencil, anchor);
  newSelectedSTencil->SetActive(true);
  // Both pointers name the same object: the brush dissolves the colour through newSelectedSTencil,
  // while the delayed removal works on currentStencil.
  currentStencil = newSelectedSTencil;
  eng::Renderer* renderer = RendererOf(newSelectedSTencil);
  if (!renderer || renderer->sharedMaterials().empty()) return;
  // A copy, so the template keeps its own picture.
  auto look = std::make_shared<eng::Material>(*renderer->sharedMaterials()[0]);
  look->SetTexture("_MainTex",
                   runtime().assets().Load<eng::Texture>(kStencilPictureFolder + std::to_string(index)));
  // The picture is scaled and shifted by the values stored for the selected nail shape.
  const NailTilingOffset tiling = Progress::Instance().GetTilingOffset(Progress::Instance().SelectedNailShape);
  look->SetTextureScale("_MainTex", {tiling.tiling_x, tiling.tiling_y});
  look->SetTextureOffset("_MainTex", {tiling.offset_x, tiling.offset_y});
  // The whole list is taken, one slot replaced and the list set back, so the other slots, such as
  // the colour layer in slot 1, are kept.
  auto materials = renderer->sharedMaterials();
  materials[0] = look;
  renderer->SetSharedMaterials(std::move(materials));
}

// Bottle, stick and tip each get their own copy of the colour, because their metal and smoothness
// settings differ. The rig is shown at once, but moving is allowed only after kBrushMoveDelay.
void StencilStepHandler::GetBrushIn(const std::string& stencilColor) {
  Show(stencilBrushParent, true);
  Show(closeView, true);
  eng::Debug::Log("stencilColor " + stencilColor);
  isReadyToPaint = true;
  if (eng::Renderer* renderer = RendererOf(bottle)) {
    if (auto look = CopyColorMaterial(stencilColor)) {
      look->SetFloat("_Metalic", 0.361f);
      look->SetFloat("_Smoothness", 0.817f);
      look->SetTexture("_NormalMap", noBumpMap);
      renderer->SetSharedMaterial(look);
    }
  }
  if (eng::Renderer* renderer = RendererOf(brushStick)) {
    auto handle = std::make_shared<eng::Material>("Standard");
    handle->SetFloat("_Metallic", 0.176f);
    handle->SetFloat("_Glossiness", 0.855f);
    handle->SetMainColor({0.0f, 0.0f, 0.0f, 1.0f});
    auto polish = CopyColorMaterial(stencilColor);
    if (polish) {
      polish->SetFloat("_Metalic", 0.234f);
      polish->SetFloat("_Smoothness", 0.821f);
      polish->SetTexture("_NormalMap", noBumpMap);
    }
    // Slot 0 is the black handle and slot 1 the polish; if the colour did not load, the handle
    // material fills both.
    renderer->SetSharedMaterials({handle, polish ? polish : handle});
  }
  if (brushTip) {
    if (auto* tip = brushTip->GetComponent<eng::SkinnedMeshRenderer>()) {
      if (auto look = CopyColorMaterial(stencilColor)) tip->SetSharedMaterial(look);
      // Straightens the tip, which the last stroke may have left bent.
      if (tip->blendShapeCount() > 0) tip->SetBlendShapeWeight(0, 0.0f);
    }
  }
  if (cameraManager) cameraManager->EndStencilPattern();
  Invoke(kBrushMoveDelayTimer, kBrushMoveDelay, [this] { BrushMoveDelay(); });
}

// Releases the movement and shows the hint hand together, once the delay set in GetBrushIn has
// passed.
void StencilStepHandler::BrushMoveDelay() {
  if (InputManager* input = InputManager::inst()) input->IS_READY_TO_MOVE = true;
  Show(tutorialHand, true);
}

void StencilStepHandler::PaintDone() {
  isReadyToPaint = false;
  DestroyAndClear(paintableNail);
  Show(stencilBrushParent, false);
  // Raised last, so listeners find the brush rig already hidden and the ready flag down.
  OnPaintingDone.Invoke();
}

void StencilStepHandler::RemoveStencil() {
  // Compared before the destroy call, which clears newSelectedSTencil; afterwards currentStencil
  // could no longer be recognised as the same object and would dangle.
  if (currentStencil == newSelectedSTencil) currentStencil = nullptr;
  DestroyAndClear(newSelectedSTencil);
}

void StencilStepHandler::DestroyCurrentStencilLater(float delay) {
  // A handle rather than a raw pointer, because RemoveStencil may destroy the stencil during the
  // delay. The handle then gives null and the timer does nothing.
  eng::Handle<eng::GameObject> stencil(currentStencil);
  Invoke("DestroyStencil", delay, [this, stencil] {
    eng::GameObject* object = stencil.get();
    if (!object) return;
    // The pointers are cleared only where they still name this stencil, so one set to another
    // object is left alone.
    if (newSelectedSTencil == object) newSelectedSTencil = nullptr;
    if (currentStencil == object) currentStencil = nullptr;
    eng::Destroy(object);
  });
}

void StencilStepHandler::ShowAccessory(std::vector<eng::Ref<eng::GameObject>>& list, int index) {
  HideAllAccessories();
  // Without a polish stroke the close view comes in with the jewel.
  Show(closeView, true);
  if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) {
    // Shown afresh, so the accessory starts again from its waiting place.
    list[index]->SetActive(false);
    list[index]->SetActive(true);
  } else {
    eng::Debug::LogWarning("Decoration: no accessory " + std::to_string(index) + " to show");
  }
  selectedAccessoryIndex = index;
}

void StencilStepHandler::GetAccessoriesIn(int index) { ShowAccessory(accessories, index); }
void StencilStepHandler::GetVipAccessoriesIn(int index) { ShowAccessory(accessories_vip, index); }

void StencilStepHandler::AccessoryPlaced() { OnAccessoryPlaced.Invoke(); }
void StencilStepHandler::DisableFTUE() { OnDisableFTUE.Invoke(); }

void StencilStepHandler::HideAllAccessories() {
  for (eng::GameObject* a : accessories) Show(a, false);
  for (eng::GameObject* a : accessories_vip) Show(a, false);
}

void StencilStepHandler::DestroyFingerAccessories() {
  for (eng::Ref<eng::GameObject>* a : fingerAccessories()) DestroyAndClear(*a);
}

// Carries the finished design over to the hand in a fixed order: old accessories go, the nail set
// of the shape is dressed and shown, then new accessories are placed.
void StencilStepHandler::ApplyNailOnFingers() {
  // The design leaves the single nail for the whole hand, and the views of what follows.
  Show(closeView, false);
  DestroyFingerAccessories();
  AllFingersPosHandler* hand = allFingers ? allFingers->GetComponent<AllFingersPosHandler>() : nullptr;
  // The component may sit on allFingers itself or on an object below it, so both are tried.
  if (!hand && allFingers) hand = allFingers->GetComponentInChildren<AllFingersPosHandler>(true);
  if (hand) {
    // All sets are hidden first, so the nails of an earlier shape do not stay beside the new ones.
    for (int i = 0; i < kShapeCount; ++i) Show(FingerSet(*hand, i), false);
    const std::optional<int> shape = nailModel ? ShapeIndexOfModel(nailModel->name()) : std::nullopt;
    if (shape) {
      eng::GameObject* set = FingerSet(*hand, *shape);
      // Dressed before it is shown, so the set does not appear in its old look.
      ApplyMaterialOnNail(set);
      Show(set, true);
    } else {
      eng::Debug::LogWarning("Decoration: the nail model is not one of the nail shapes; the fingers stay bare");
    }
  }
  eng::Debug::Log("--accessory destroyed ");
  if (isAccessories) SpawnAccessories(selectedAccessoryIndex);
}

void StencilStepHandler::ApplyMaterialOnNail(eng::GameObject* nailSet) {
  eng::Renderer* source = RendererOf(nailModel);
  if (!nailSet || !source || source->sharedMaterials().size() < 2) return;
  const auto& from = source->sharedMaterials();
  if (nailSet->transform().childCount() == 0) return;
  eng::Renderer* first = RendererOf(nailSet->transform().GetChild(0)->gameObject());
  std::vector<std::shared_ptr<eng::Material>> base = first ? first->sharedMaterials()
                                                           : std::vector<std::shared_ptr<eng::Material>>{};
  if (base.size() < 2) base.resize(2);
  // A painted design covers the nail's colour layer: the fingers wear the paint as it stands now
  // (the painting nail is cleaned for the next level, the fingers keep theirs).
  const std::shared_ptr<eng::Material> painted = ShownDesign();
  const std::shared_ptr<eng::Material> layer = painted ? FrozenCopy(*painted) : nullptr;
  for (eng::Transform* child : nailSet->transform().children()) {
    eng::Renderer* renderer = RendererOf(child->gameObject());
    if (!renderer) continue;
    auto list = base;
    list[0] = from[0] ? std::make_shared<eng::Material>(*from[0]) : nullptr;
    list[1] = layer ? layer : from[1] ? std::make_shared<eng::Material>(*from[1]) : nullptr;
    renderer->SetSharedMaterials(std::move(list));
  }
}

std::shared_ptr<eng::Material> StencilStepHandler::ShownDesign() const {
  if (!designNail || !designNail->activeInHierarchy()) return nullptr;
  eng::Renderer* renderer = RendererOf(designNail);
  return renderer && renderer->enabled() ? renderer->sharedMaterial() : nullptr;
}

std::shared_ptr<eng::Material> StencilStepHandler::FrozenCopy(const eng::Material& look) {
  auto copy = std::make_shared<eng::Material>(look);
  for (const char* property : {"_MainTex", "_Gradient"}) {
    const std::shared_ptr<eng::Texture> live = look.GetTexture(property);
    if (!live) continue;
    auto still = std::make_shared<eng::Texture>(live->width(), live->height());
    std::copy(live->pixels().begin(), live->pixels().end(), still->data());
    still->filter = live->filter;
    still->wrap = live->wrap;
    still->mipmaps = live->mipmaps;
    still->MarkChanged();
    copy->SetTexture(property, std::move(still));
  }
  return copy;
}

void StencilStepHandler::SpawnAccessories(int index) {
  eng::Debug::Log("--accessory index " + std::to_string(index));
  AllFingersPosHandler* hand = allFingers ? allFingers->GetComponent<AllFingersPosHandler>() : nullptr;
  if (!hand && allFingers) hand = allFingers->GetComponentInChildren<AllFingersPosHandler>(true);
  if (!hand) return;
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  // The asset names count from 1 while the index counts from 0, so index 2 loads the one named
  // "3".
  const std::string path = (vip ? kVipFingerAccessoryFolder : kFingerAccessoryFolder) + std::to_string(index + 1);
  auto prefab = runtime().assets().Load<eng::Prefab>(path);
  if (!prefab || !prefab->root()) return;
  // These are addresses of the fields, so each copy stored through them can later be found by
  // DestroyFingerAccessories.
  auto slots = fingerAccessories();
  for (int k = 0; k < AllFingersPosHandler::kFingers; ++k) {
    eng::GameObject* anchor = hand->Accessory(k);
    eng::Transform* group = anchor ? anchor->transform().Find(vip ? AllFingersPosHandler::kVipSlots
                                                                  : AllFingersPosHandler::kNormalSlots)
                                   : nullptr;
    // A finger without an anchor or this slot group is passed over, while the others still get
    // their accessory.
    if (!group) continue;
    // The slot of this accessory id; a hand with fewer slots wears it on the group itself.
    eng::Transform* slot = index >= 0 && index < group->childCount() ? group->GetChild(index) : group;
    eng::GameObject* copy = gameObject()->scene()->Instantiate(*prefab->root(), slot);
    copy->SetActive(true);
    // Resets the copy's own scale, rotation and position, so the slot alone decides how it sits on
    // the finger.
    copy->transform().localScale = {1.0f, 1.0f, 1.0f};
    copy->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    copy->transform().localPosition = {0.0f, 0.0f, 0.0f};
    *slots[k] = copy;
  }
}

void StencilStepHandler::RemoveUsedNail() {
  eng::Debug::Log("DESTROY NAIL MODEL");
  HideAllAccessories();
  Show(usedNail, false);
  // The filed nail stays until the next filing replaces it, but it leaves the table.
  Show(nailModel, false);
}

void StencilStepHandler::TakeFiledNail(eng::GameObject* filedNail) {
  if (nailModel) eng::Destroy(nailModel);
  nailModel = filedNail;
  GetReadyForStencil();
  if (nailParent) filedNail->transform().SetParent(nailParent, true);
}

// Has to run before GetStencil and ApplyNailOnFingers, which find the shape by the name given
// here.
void StencilStepHandler::GetReadyForStencil() {
  Show(usedNail, false);
  if (!nailModel) return;
  nailModel->SetActive(true);
  // The handed-over nail is named after its shape, which picks its stencil anchor, its accessory
  // slots and its nails on the whole hand.
  nailModel->SetName(ModelNameOf(Progress::Instance().SelectedNailShape));
  // The colour layer rides in the second material slot, hidden until a colour is painted.
  if (eng::Renderer* renderer = RendererOf(nailModel)) {
    auto materials = renderer->sharedMaterials();
    // Only a nail with fewer than two materials gets the layer, so a second call does not wipe a
    // colour already painted.
    if (materials.size() < 2) {
      auto white = runtime().assets().Load<eng::Material>(std::string(kStencilColorFolder) + "White");
      auto layer = white ? std::make_shared<eng::Material>(*white) : nullptr;
      // An amount of 1 hides the layer fully, the same value DissolveAmount gives at the start of
      // a stroke.
      if (layer) layer->SetFloat("_Amount", 1.0f);
      materials.resize(2);
      materials[1] = layer;
      renderer->SetSharedMaterials(std::move(materials));
    }
  }
}

