#pragma once
// Easing curves for tweens: each maps progress 0..1 to eased progress (0 at the start, 1 at the
// end; back and elastic eases overshoot in between).
namespace eng {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  // Progress outside 0..1 is clamped first.
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
};

}  // namespace eng
