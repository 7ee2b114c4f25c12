#pragma once
// The five-finger hand held up when the work is done: the customer's hand (HandModel) with, for
// every nail shape, a set "<ModelName>" of five acrylic nails ("Nail_<Finger>", two material
// slots each: the base and the colour layer, each with an "AccessorySpot" on its top), one
// accessory anchor per finger ("Accessory_<Finger>" with "Normal" and "Vip" slot groups) and
// four sparkle groups "Glitter1" … "Glitter4" of six sparkle points each. The hand's own
// natural nails are hidden under the acrylic ones.
#include "content/hand/HandModel.h"

class AllFingersPosHandler;

struct AllFingersHand {
  HandModel hand;
  AllFingersPosHandler* handler = nullptr;
};

// Builds the hand under `parent` with skin tone 0..5; the Oval nails show.
AllFingersHand BuildAllFingersHand(eng::Scene& scene, int skinTone, eng::Transform* parent);
