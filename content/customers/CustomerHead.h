#pragma once
// The customer's head: the skull with ears, the face (big shiny eyes with lashes, rosy blush, a
// small smile, a button nose), the hair in its style and, for VIP guests, a tiara or heart
// sunglasses. Built under the Head joint; the skull's centre is CustomerBody::kHeadLift above it
// and the face looks along +z.
#include <memory>

#include "content/customers/CustomerLook.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
}

class CustomerHead {
 public:
  static void Build(eng::GameObject* head, const CustomerLook& look, const std::shared_ptr<eng::Material>& skin);
  // The hair of `look` under the skull as a child named `name`, with a material of its own.
  static eng::GameObject* BuildHair(eng::GameObject* skull, const CustomerLook& look, const char* name = "Hair");
  // VIP headwear on the skull.
  static void BuildTiara(eng::GameObject* skull);
  static void BuildSunglasses(eng::GameObject* skull);

 private:
  static void BuildFace(eng::GameObject* skull, const CustomerLook& look);
};
