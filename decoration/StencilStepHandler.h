#pragma once
// The decoration step on the work table: the filed nail being decorated, the stencil laid over
// it, the polish brush with its bottle, the accessories that can be dragged onto the nail and the
// hint hand. The decoration screen drives it (lay a stencil, bring in a coloured brush, show an
// accessory); it reports back when the stroke is done, when an accessory is touched and when one
// has landed. When the phase is left it copies the design onto the customer's whole hand.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/FiledNailReceiver.h"
#include "progress/CustomerRequest.h"
#include "progress/GameEnums.h"

namespace eng {
class Material;
class Texture;
}  // namespace eng
class CameraManager;

class StencilStepHandler : public eng::ComponentOf<StencilStepHandler, FiledNailReceiver> {
 public:
  static constexpr int kShapeCount = 7;
  // Asset folders of the decoration.
  static constexpr const char* kStencilColorFolder = "Prefab/Stencil/StencilColor/";
  static constexpr const char* kVipStencilColorFolder = "Prefab/Stencil/VipStencilColors/";
  static constexpr const char* kStencilPictureFolder = "Prefab/Stencil/InverseStencil/";
  static constexpr const char* kFingerAccessoryFolder = "Prefab/AllFingerAccessories/Finger/Normal/";
  static constexpr const char* kVipFingerAccessoryFolder = "Prefab/AllFingerAccessories/Finger/Vip/";
  static constexpr float kBrushMoveDelay = 1.0f;

  // The nail model's object names, in the order of the stencil anchors and target groups.
  static const std::array<const char*, kShapeCount>& ModelNames();
  // The anchor index of a nail model's name; none for any other name.
  static std::optional<int> ShapeIndexOfModel(std::string_view name);
  // The nail model's object name of a nail shape ("MountainPeak").
  static const char* ModelNameOf(NailShape shape);

  eng::Ref<eng::GameObject> nailModel;
  eng::Ref<eng::GameObject> paintableNail;
  eng::Ref<eng::Transform> nailParent;
  eng::Ref<eng::GameObject> allFingers;
  eng::Ref<eng::GameObject> stencilBrushParent;
  eng::Ref<eng::GameObject> stencilBrush;
  glm::vec3 stencilPainterStartPos{0.0f};
  eng::Ref<eng::GameObject> currentStencil;
  eng::Event<> OnPaintingDone;
  eng::Event<> OnAccessoryPlaced;
  eng::Event<> OnDisableFTUE;
  bool isReadyToPaint = false;
  bool paintingDone = false;
  std::vector<eng::Ref<eng::GameObject>> accessories;
  std::vector<eng::Ref<eng::GameObject>> accessories_vip;
  eng::Ref<CameraManager> cameraManager;
  eng::Ref<eng::GameObject> brushTip;
  eng::Ref<eng::GameObject> brushStick;
  eng::Ref<eng::GameObject> bottle;
  eng::Ref<eng::GameObject> tutorialHand;
  CustomerRequest request;
  std::shared_ptr<eng::Texture> noBumpMap;
  eng::Ref<eng::GameObject> _prefab_stencil;
  eng::Ref<eng::GameObject> newSelectedSTencil;
  std::array<eng::Ref<eng::GameObject>, kShapeCount> _stencilParents{};
  int selectedStencilIndex = 0;
  int selectedAccessoryIndex = 0;
  eng::Ref<eng::GameObject> accessory1;
  eng::Ref<eng::GameObject> accessory2;
  eng::Ref<eng::GameObject> accessory3;
  eng::Ref<eng::GameObject> accessory4;
  eng::Ref<eng::GameObject> accessory5;
  bool isAccessories = false;
  bool isStencil = false;
  // The plain nail shown on the table until a filed nail has been handed over.
  eng::Ref<eng::GameObject> usedNail;
  // The close view over the nail (a virtual camera above the level's work views): live from the
  // colour choice or the first jewel shown until the design goes onto the whole hand.
  eng::Ref<eng::GameObject> closeView;
  // The nail laid over the decorated one by free painting and master classes: while it shows,
  // the design is its paint (or its revealed gradient) and that is what goes onto the fingers.
  eng::Ref<eng::GameObject> designNail;

  void Awake() override;
  void OnEnable() override;

  void GetStencil(int index);
  void GetBrushIn(const std::string& stencilColor);
  void BrushMoveDelay();
  void PaintDone();
  void GetAccessoriesIn(int index);
  void GetVipAccessoriesIn(int index);
  void AccessoryPlaced();
  void DisableFTUE();
  void ApplyNailOnFingers();
  void ApplyMaterialOnNail(eng::GameObject* nailSet);
  void SpawnAccessories(int index);
  void RemoveUsedNail();
  void GetReadyForStencil();
  // The filed nail replaces the model on the table and is made ready for the stencils.
  void TakeFiledNail(eng::GameObject* filedNail) override;
  // Removes the current stencil after `delay` seconds (unless it has gone already).
  void DestroyCurrentStencilLater(float delay);
  // Development cheat: the step reports the design finished.
  void ReportDoneForDevelopment() { paintingDone = true; }

  // A fresh copy of the colour material of that name for the level kind; null (logged) when the
  // game has no such colour.
  std::shared_ptr<eng::Material> CopyColorMaterial(const std::string& name) const;


  // The look of the painted design while the design nail shows; null otherwise.
  std::shared_ptr<eng::Material> ShownDesign() const;
  // A copy of a look whose pictures are copied too, so later painting leaves it as it is.
  static std::shared_ptr<eng::Material> FrozenCopy(const eng::Material& look);

 private:
  void RemoveStencil();
  void ShowAccessory(std::vector<eng::Ref<eng::GameObject>>& list, int index);
  void HideAllAccessories();
  void DestroyFingerAccessories();
  std::array<eng::Ref<eng::GameObject>*, 5> fingerAccessories() {
    return {&accessory1, &accessory2, &accessory3, &accessory4, &accessory5};
  }
};
