#pragma once
namespace eng {
class Scene;
}

// The process-wide services (publisher and analytics facades, flags, localisation, input,
// audio). Every scene that may come first holds them; the first ones created keep running for
// the whole process and later copies remove themselves.
void BuildProcessServices(eng::Scene& scene);
