#pragma once
// The collection of finished nails screen, reached from the salon front; Back (or the back key)
// returns there.
#include "framework/ScreenState.h"

class CollectionUi;

class CollectionState : public eng::ComponentOf<CollectionState, ScreenState> {
 public:
  eng::Ref<CollectionUi> mCollectionUi;

  void Awake() override;
  void GoBack();
};
