#pragma once
// The collection of finished nails screen, reached from the salon front; Back (or the back key)
// returns there.
#include "framework/ScreenState.h"

class CollectionUi;

class CollectionState : public eng::ComponentOf<CollectionState, ScreenState> {
 public:
  CollectionUi* mCollectionUi = nullptr;

  void Awake() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void GoBack();
};
