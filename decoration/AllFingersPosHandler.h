#pragma once
// The customer's whole hand, held up when the work is done: for every nail shape a set of five
// finger nails (only the chosen shape's set shows), an accessory anchor on each finger with a
// "Normal" and a "Vip" slot group, and four sparkle groups that twinkle in a short timed sequence
// each time the hand is shown. The decoration step fills the nails and the anchors.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "progress/GameEnums.h"

class AllFingersPosHandler : public eng::ComponentOf<AllFingersPosHandler> {
 public:
  static constexpr int kFingers = 5;
  static constexpr int kSparkleGroups = 4;
  static constexpr int kSparklePoints = 6;
  // Seconds: before the first sparkle, and between two.
  static constexpr float kFirstSparkle = 1.0f;
  static constexpr float kSparkleStep = 0.2f;
  static constexpr const char* kNormalSlots = "Normal";
  static constexpr const char* kVipSlots = "Vip";

  eng::Ref<eng::GameObject> Oval;
  eng::Ref<eng::GameObject> Stiletto;
  eng::Ref<eng::GameObject> Coffin;
  eng::Ref<eng::GameObject> Edge;
  eng::Ref<eng::GameObject> Lipstick;
  eng::Ref<eng::GameObject> MountainPeak;
  eng::Ref<eng::GameObject> StilettoSquare;
  eng::Ref<eng::GameObject> accessory1;
  eng::Ref<eng::GameObject> accessory2;
  eng::Ref<eng::GameObject> accessory3;
  eng::Ref<eng::GameObject> accessory4;
  eng::Ref<eng::GameObject> accessory5;
  eng::Ref<eng::Transform> glitter1;
  eng::Ref<eng::Transform> glitter2;
  eng::Ref<eng::Transform> glitter3;
  eng::Ref<eng::Transform> glitter4;

  void OnEnable() override;

  // Sparkle points each group gets for a nail shape: 4 for Oval, 5 for Coffin, 6 otherwise.
  static int SparkleCount(NailShape shape);
  // The five finger nails of a shape.
  eng::GameObject* NailsOf(NailShape shape) const;
  // Shows only that shape's nails and puts the accessory anchors on them.
  void ShowShape(NailShape shape);
  // The accessory anchor of finger 0..4 (thumb first).
  eng::GameObject* Accessory(int finger) const;
  // Where an accessory goes on that finger: the anchor's "Vip" group on VIP levels, else "Normal".
  eng::Transform* AccessorySlot(int finger, bool vipLevel) const;
  // Moves the anchors onto the nails of that shape ("AccessorySpot" on each of its nails).
  void PlaceAccessories(NailShape shape);


 private:
  eng::Coroutine Sparkle();
  void ShowPoint(int point);
  std::array<eng::Transform*, kSparkleGroups> glitters() const { return {glitter1, glitter2, glitter3, glitter4}; }
};
