#include "content/MainSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void BuildMainScene(eng::Scene& scene) { scene.CreateObject("GameRoot"); }
