#pragma once
// Lays the dabs of a stroke at even distances, however the stroke is fed: piece by piece as the
// finger moves each frame, fast or slow. Remembers how far the stroke has gone since its last
// dab, so pieces join up without gaps and without doubled dabs.
#include <functional>

namespace eng {

class StrokeSpacer {
 public:
  // The next piece starts a new stroke (it dabs at its start).
  void Begin() { carry_ = -1.0f; }
  bool started() const { return carry_ >= 0.0f; }

  // Walks one piece of `length` with a dab every `step`; calls dab(t) with t in 0..1 along the
  // piece for every dab. Answers how many dabs were laid.
  int Walk(float length, float step, const std::function<void(float t)>& dab);

 private:
  float carry_ = -1.0f;  // distance since the last dab; negative: nothing laid yet
};

}  // namespace eng
