#pragma once
// The sanding screen: its progress bar and the end message.
#include "preparation/StepEndMessage.h"

class SandingUiHandler : public eng::ComponentOf<SandingUiHandler, StepEndMessage> {};
