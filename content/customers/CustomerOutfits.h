#pragma once
// The outfit and hair variants of a customer template, built by code onto a built customer's
// joints. Everyday clothes are pastel cotton with cream trims, made to be recoloured; the VIP
// guest's are satin in fixed jewel colours with gold trims.
#include <vector>

#include "engine/core/Mathf.h"

namespace eng {
class GameObject;
}

class CustomerOutfits {
 public:
  // Removes the single dress and hair BuildCustomer gave her.
  static void StripDress(eng::GameObject* customer);
  // One inactive child per style (CustomerTemplates' names), in that order.
  static std::vector<eng::GameObject*> BuildTops(eng::GameObject* chest, bool vip);
  static std::vector<eng::GameObject*> BuildBottoms(eng::GameObject* skirt, bool vip);
  static std::vector<eng::GameObject*> BuildHair(eng::GameObject* skull, bool vip);
  // The glitter that twinkles round a VIP guest as she moves.
  static eng::GameObject* BuildVipSparkle(eng::GameObject* customer);

  // The colour choices of the templates.
  static std::vector<eng::Color> TopColors();
  static std::vector<eng::Color> BottomColors();
};
