#include "content/customers/CustomerTemplates.h"

#include <string>

#include "content/customers/CustomerBuilder.h"
#include "content/customers/CustomerHead.h"
#include "content/customers/CustomerLook.h"
#include "content/customers/CustomerOutfits.h"
#include "content/customers/CustomerPalette.h"
#include "content/salon/SalonProps.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "hub/Character.h"

namespace {

// Returns null for an unknown name, and the callers here pass that straight on to the outfit
// builders.
eng::GameObject* Joint(eng::GameObject* customer, const char* name) {
  eng::Transform* t = customer->transform().FindDeep(name);
  return t ? t->gameObject() : nullptr;
}

void FindRenderers(Character& c, eng::GameObject* customer) {
  // The true asks for inactive objects as well, which matters because the outfit variants start
  // out inactive.
  for (auto* r : customer->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    auto m = r->sharedMaterial();
    // Skin is recognised by its material's name but eyes by their object's name, so renaming
    // either drops those parts from recolouring.
    if (m && m->name == "Skin") c.skinnedMeshRenderer.push_back(r);
    const std::string& part = r->gameObject()->name();
    if (part == "EyeL" || part == "EyeR") c.eyesMeshRenderer.push_back(r);
  }
}

}  // namespace

eng::GameObject* BuildCustomerTemplate(eng::Scene& store, bool vip,
                                       const std::shared_ptr<eng::AnimatorController>& controller) {
  CustomerLook look;
  look.vip = vip;
  look.vipAccessory = VipAccessory::HeartSunglasses;
  look.dressColor = vip ? 9 : 4;  // the shoes take their colour from it
  eng::GameObject* customer = BuildCustomer(store, look);
  customer->SetName(vip ? "pf_vipCharacter" : "pf_character");
  CustomerOutfits::StripDress(customer);

  // The animator goes first so that it has restarted before the customer resumes her place.
  auto* animator = customer->AddComponent<eng::Animator>();
  animator->SetController(controller);
  auto* c = customer->AddComponent<Character>();
  c->topStyle = eng::Refs(CustomerOutfits::BuildTops(Joint(customer, "Chest"), vip));
  c->bottomStyle = eng::Refs(CustomerOutfits::BuildBottoms(Joint(customer, "Skirt"), vip));
  c->hairStyle = eng::Refs(CustomerOutfits::BuildHair(Joint(customer, "Skull"), vip));
  for (int i = 0; i < CustomerPalette::kHairColors; ++i) c->hairColor.push_back(CustomerPalette::HairColor(i));
  for (int i = 0; i < CustomerPalette::kSkinTones; ++i) c->skinColor.push_back(CustomerPalette::SkinColor(i));
  c->topsColor = CustomerOutfits::TopColors();
  c->bottomsColor = CustomerOutfits::BottomColors();
  for (int i = 0; i < CustomerPalette::kEyeColors; ++i) {
    c->eyesMaterial.push_back(SalonProps::Paint(CustomerPalette::EyeColor(i), 0.75f));
  }
  // The celebration shows her right hand, raised from the elbow.
  c->heldUpForearm = Joint(customer, "ForearmR");
  FindRenderers(*c, customer);
  if (vip) {
    // A VIP guest also wears a tiara over her heart sunglasses, and glitters.
    CustomerHead::BuildTiara(Joint(customer, "Skull"));
    CustomerOutfits::BuildVipSparkle(customer);
  }
  return customer;
}
