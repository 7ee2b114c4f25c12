#pragma once
// The powdering screen: the shape and powder choice, the shaping bar and the end message.
#include "preparation/StepEndMessage.h"

class PowderingUiHandler : public eng::ComponentOf<PowderingUiHandler, StepEndMessage> {};
