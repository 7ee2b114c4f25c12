#pragma once
namespace eng {
class Scene;
}

// The process-wide services (publisher and analytics facades, flags, localisation, input,
// audio, the ad player and toasts). Every scene that may come first builds them unless they are
// already running; they live for the whole process.
void BuildProcessServices(eng::Scene& scene);
