#include "decoration/AllFingersPosHandler.h"

#include "engine/core/GameObject.h"
#include "progress/Progress.h"

void AllFingersPosHandler::OnEnable() {
  // The hand always shows the nails of the shape the customer chose.
  ShowShape(Progress::Instance().SelectedNailShape);
  // Disabling stopped any sequence still running; points already shown stay shown.
  StartCoroutine(Sparkle());
}

int AllFingersPosHandler::SparkleCount(NailShape shape) {
  if (shape == NailShape::Oval) return 4;
  if (shape == NailShape::Coffin) return 5;
  return kSparklePoints;
}

eng::Coroutine AllFingersPosHandler::Sparkle() {
  co_await eng::WaitForSeconds{kFirstSparkle};
  ShowPoint(0);
  co_await eng::WaitForSeconds{kSparkleStep};
  ShowPoint(1);
  co_await eng::WaitForSeconds{kSparkleStep};
  ShowPoint(2);
  // A longer beat on the third point before the last ones.
  for (int i = 0; i < 3; ++i) {
    co_await eng::WaitForSeconds{kSparkleStep};
    ShowPoint(2);
  }
  ShowPoint(3);
  const int count = SparkleCount(Progress::Instance().SelectedNailShape);
  for (int point = 4; point < count; ++point) {
    co_await eng::WaitForSeconds{kSparkleStep};
    ShowPoint(point);
  }
}

void AllFingersPosHandler::ShowPoint(int point) {
  for (eng::Transform* group : glitters()) {
    if (group && point < group->childCount()) group->GetChild(point)->gameObject()->SetActive(true);
  }
}

eng::GameObject* AllFingersPosHandler::NailsOf(NailShape shape) const {
  switch (shape) {
    case NailShape::Oval: return Oval;
    case NailShape::Stiletto: return Stiletto;
    case NailShape::Coffin: return Coffin;
    case NailShape::Edge: return Edge;
    case NailShape::Lipstick: return Lipstick;
    case NailShape::Mountain_Peak: return MountainPeak;
    case NailShape::Stiletto_Square: return StilettoSquare;
  }
  return Oval;
}

void AllFingersPosHandler::ShowShape(NailShape shape) {
  for (eng::GameObject* nails : {Oval, Stiletto, Coffin, Edge, Lipstick, MountainPeak, StilettoSquare}) {
    if (nails) nails->SetActive(nails == NailsOf(shape));
  }
  PlaceAccessories(shape);
}

eng::GameObject* AllFingersPosHandler::Accessory(int finger) const {
  const std::array<eng::GameObject*, kFingers> anchors{accessory1, accessory2, accessory3, accessory4, accessory5};
  return finger >= 0 && finger < kFingers ? anchors[finger] : nullptr;
}

eng::Transform* AllFingersPosHandler::AccessorySlot(int finger, bool vipLevel) const {
  eng::GameObject* anchor = Accessory(finger);
  return anchor ? anchor->transform().Find(vipLevel ? kVipSlots : kNormalSlots) : nullptr;
}

void AllFingersPosHandler::PlaceAccessories(NailShape shape) {
  eng::GameObject* nails = NailsOf(shape);
  if (!nails) return;
  for (int finger = 0; finger < kFingers && finger < nails->transform().childCount(); ++finger) {
    eng::Transform* spot = nails->transform().GetChild(finger)->Find("AccessorySpot");
    eng::GameObject* anchor = Accessory(finger);
    if (!spot || !anchor) continue;
    anchor->transform().SetPosition(spot->position());
    anchor->transform().SetRotation(spot->rotation());
  }
}

