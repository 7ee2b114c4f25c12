/*
 * Draws hair, dress, eyes and accessory from the caller's generator, passing skin tone and VIP
 * flag through; the accessory is drawn even for ordinary guests, so the flag never shifts the
 * sequence later draws take from it.
 */
#include "content/customers/CustomerLook.h"

#include "content/customers/CustomerPalette.h"
#include "engine/core/Random.h"

CustomerLook CustomerLook::Random(eng::Random& random, int skinTone, bool vip) {
  CustomerLook look;
  look.skinTone = skinTone;
  look.hairStyle = static_cast<HairStyle>(random.Range(0, kHairStyleCount));
  look.hairColor = random.Range(0, CustomerPalette::kHairColors);
  look.dressColor = random.Range(0, CustomerPalette::kDressColors);
  look.dressPattern = static_cast<DressPattern>(random.Range(0, kDressPatternCount));
  look.eyeColor = random.Range(0, CustomerPalette::kEyeColors);
  look.vip = vip;
  look.vipAccessory = random.Chance(0.5f) ? VipAccessory::Tiara : VipAccessory::HeartSunglasses;
  return look;
}
