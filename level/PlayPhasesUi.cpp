/*
 * Writes the play-phase caption and does nothing without a text; the numbers appear as passed, so
 * 2 and 4 give "2 of 4".
 */
#include "level/PlayPhasesUi.h"

#include <string>

#include "engine/ui/Text.h"

void PlayPhasesUi::SetProgress(PlayPhase currentPhase, int currentPhaseNumber, int totalPhaseCount) {
  if (!mText) return;
  mText->text = std::string(EnumName(currentPhase)) + " : " + std::to_string(currentPhaseNumber) + " of " +
                 std::to_string(totalPhaseCount);
}
