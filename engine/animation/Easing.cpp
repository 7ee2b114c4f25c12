/*
 * Turns a progress value and a curve choice into an eased fraction, with the curve maths left to
 * the tweeny library, and gives each curve a printable name. Both functions are stateless switches
 * over the same enum, so a new curve needs a case in each of them.
 */
#include "engine/animation/Easing.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace eng {

namespace {
using tweeny::easing;

// A template because tweeny gives each curve its own type. The float bounds 0 and 1 make the
// result a plain fraction that a caller can scale to its own range.
template <class E>
float Run(const E& e, float t) {
  return e.run(t, 0.0f, 1.0f);
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // Progress outside the range is held at the ends: 1.3 becomes 1 and returns exactly 1 below.
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are exact whatever the curve's float arithmetic does (a tween must land on its value).
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // In curves start slowly, Out curves end slowly and InOut curves do both. At t = 0.5 InQuad
  // gives 0.25 and OutQuad 0.75; InOutQuad at 0.25 gives 0.125.
  switch (ease) {
    case Ease::Linear: return Run(easing::linear, t);
    case Ease::InQuad: return Run(easing::quadraticIn, t);
    case Ease::OutQuad: return Run(easing::quadraticOut, t);
    case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
    case Ease::InCubic: return Run(easing::cubicIn, t);
    case Ease::OutCubic: return Run(easing::cubicOut, t);
    case Ease::InOutCubic: return Run(easing::cubicInOut, t);
    case Ease::InQuart: return Run(easing::quarticIn, t);
    case Ease::OutQuart: return Run(easing::quarticOut, t);
    case Ease::InOutQuart: return Run(easing::quarticInOut, t);
    case Ease::InSine: return Run(easing::sinusoidalIn, t);
    case Ease::OutSine: return Run(easing::sinusoidalOut, t);
    case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
    case Ease::InExpo: return Run(easing::exponentialIn, t);
    case Ease::OutExpo: return Run(easing::exponentialOut, t);
    case Ease::InOutExpo: return Run(easing::exponentialInOut, t);
    case Ease::InCirc: return Run(easing::circularIn, t);
    case Ease::OutCirc: return Run(easing::circularOut, t);
    case Ease::InOutCirc: return Run(easing::circularInOut, t);
    // Back and elastic curves leave the 0 to 1 range on the way: InBack at 0.5 is about -0.088.
    // Code using the result must accept values below 0 or above 1.
    case Ease::InBack: return Run(easing::backIn, t);
    case Ease::OutBack: return Run(easing::backOut, t);
    case Ease::InOutBack: return Run(easing::backInOut, t);
    case Ease::InElastic: return Run(easing::elasticIn, t);
    case Ease::OutElastic: return Run(easing::elasticOut, t);
    case Ease::InOutElastic: return Run(easing::elasticInOut, t);
    case Ease::InBounce: return Run(easing::bounceIn, t);
    case Ease::OutBounce: return Run(easing::bounceOut, t);
    case Ease::InOutBounce: return Run(easing::bounceInOut, t);
  }
  // Reached only by a value that matches no case; it then behaves as linear.
  return t;
}

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
const char* Easing::Name(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
  }
  // An unmatched value still yields a printable string, never null.
  return "?";
}

}  // namespace eng
