#pragma once
namespace eng {
class Scene;
}
class DNVelaManager;

// The screens of the local platform services, above every other screen and kept for the whole
// run: the strip behind the publisher's banner, the stand-in ad player and the toast line.
void BuildServicesCanvas(eng::Scene& scene, DNVelaManager& vela);
