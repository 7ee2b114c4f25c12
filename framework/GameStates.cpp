/*
 * Turns the state keys into names, with one overload for each enum.
 */
#include "framework/GameStates.h"

// Returns string literals, which stay valid for the whole run and must not be freed.
const char* EnumName(GameState value) {
  // There is no default case, so a compiler can warn when a new key has no name.
  switch (value) {
    case GameState::Hub: return "Hub";
    case GameState::Play: return "Play";
    case GameState::Items: return "Items";
    case GameState::Tools: return "Tools";
    case GameState::Salon: return "Salon";
    case GameState::Settings: return "Settings";
    case GameState::Collection: return "Collection";
  }
  // Reached only by a number outside the named keys, such as 7 cast to GameState.
  return "?";
}

const char* EnumName(PlayState value) {
  switch (value) {
    case PlayState::PlayPhases: return "PlayPhases";
    case PlayState::RewardPhases: return "RewardPhases";
  }
  return "?";
}

const char* EnumName(PlayPhase value) {
  switch (value) {
    case PlayPhase::Sanding: return "Sanding";
    case PlayPhase::Powdering: return "Powdering";
    case PlayPhase::Filling: return "Filling";
    case PlayPhase::Polishing: return "Polishing";
  }
  return "?";
}

const char* EnumName(RewardPhase value) {
  switch (value) {
    case RewardPhase::Celebration: return "Celebration";
    case RewardPhase::Scoring: return "Scoring";
    case RewardPhase::ItemUnlock: return "ItemUnlock";
    case RewardPhase::ToolUnlock: return "ToolUnlock";
    case RewardPhase::TipJar: return "TipJar";
    case RewardPhase::SpinWheel: return "SpinWheel";
  }
  // The numbers 0 to 5 are named above, so 6 would end here.
  return "?";
}
