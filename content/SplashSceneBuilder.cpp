/*
 * Builds the splash scene: the process-wide services, then one object that runs the SplashScreen
 * component.
 */
#include "content/SplashSceneBuilder.h"

#include "content/ProcessServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/SplashScreen.h"

void BuildSplashScene(eng::Scene& scene) {
  BuildProcessServices(scene);
  scene.CreateObject("SplashScreen")->AddComponent<SplashScreen>();
}
