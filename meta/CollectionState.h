#pragma once
// The collection of finished nails screen.
#include "framework/ScreenState.h"

class CollectionState : public eng::ComponentOf<CollectionState, ScreenState> {};
