#pragma once
// The caption of the play-phase screen: "<phase> : <n> of <total>".
#include "engine/core/Component.h"
#include "framework/GameStates.h"

namespace eng {
class Text;
}

class PlayPhasesUi : public eng::ComponentOf<PlayPhasesUi> {
 public:
  eng::Ref<eng::Text> mText;

  void SetProgress(PlayPhase currentPhase, int currentPhaseNumber, int totalPhaseCount);
};
