#pragma once
// How one customer looks: skin tone, hair, dress and eyes as picks from the palettes of
// CustomerPalette, and whether she is a VIP guest (tiara or heart sunglasses, a satin dress
// with gold trim). The hub chooses the skin tone (0..5) before each customer; the rest is
// drawn at random when she arrives.
namespace eng {
class Random;
}

enum class HairStyle { Bun, Ponytail, Bob, Long };
inline constexpr int kHairStyleCount = 4;

enum class DressPattern { Plain, Dots, Stripes, Flowers };
inline constexpr int kDressPatternCount = 4;

// What a VIP wears on her head.
enum class VipAccessory { Tiara, HeartSunglasses };

struct CustomerLook {
  int skinTone = 0;   // 0 (lightest) .. 5 (deepest); outside that range it is clamped (logged)
  HairStyle hairStyle = HairStyle::Bun;
  int hairColor = 0;  // index into CustomerPalette hair colours (wraps round)
  int dressColor = 0; // index into CustomerPalette dress colours (wraps round)
  DressPattern dressPattern = DressPattern::Plain;
  int eyeColor = 0;   // index into CustomerPalette eye colours (wraps round)
  bool vip = false;
  VipAccessory vipAccessory = VipAccessory::Tiara;

  // A look drawn at random for a customer of `skinTone`; each choice independent and uniform.
  static CustomerLook Random(eng::Random& random, int skinTone, bool vip);
};
