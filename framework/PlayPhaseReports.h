#pragma once
// What the procedure of a play phase tells the level it runs in, without knowing the level: a
// customer's request it met (each match is a star at scoring), a tool's mini level that started
// (for analytics), and that its phase is over. The level's sequencer of play phases answers them.
#include <string_view>

#include "framework/State.h"

class PlayPhaseReports : public State {
 public:
  // Request matches scored in this level (raised by the powdering screen, read by scoring).
  int starRatingCounter = 0;

  virtual void _OnPhaseFinished() = 0;
  virtual void SendAnalyticsEvent(std::string_view eventName, std::string_view toolUsed) = 0;
};
