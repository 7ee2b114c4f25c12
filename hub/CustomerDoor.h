#pragma once
// The salon door swinging open while a customer comes in or goes out, and closing behind her.
// Watches the customers of one customer spot (its children): no scene-wide search.
#include "engine/core/Component.h"

class CustomerDoor : public eng::ComponentOf<CustomerDoor> {
 public:
  eng::Ref<eng::Transform> customers;  // the customer spot whose children come and go
  eng::Ref<eng::GameObject> doorway;   // the view through the open door, shown while it is open
  float openAngle = 95.0f;              // degrees about y; positive swings the leaf into the room
  float reach = 1.4f;                   // metres (on the floor) from the door at which it opens
  float swingRate = 5.0f;               // how quickly it follows: fraction of the way per second

  void Update() override;

  float angle() const { return angle_; }

 private:
  bool SomeoneNear() const;
  float angle_ = 0.0f;
};
