/*
 * Registers the game's shaders by name and makes materials from them, registering on demand if
 * needed.
 */
#include "content/shaders/GameShaders.h"

#include "content/shaders/GradientRevealShader.h"
#include "content/shaders/NailColorLayerShader.h"
#include "content/shaders/RingSurfaceShader.h"
#include "content/shaders/WetPolishShader.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

void RegisterGameShaders() {
  eng::ShaderLibrary::Register(NailColorLayerShader::Info());
  eng::ShaderLibrary::Register(RingSurfaceShader::Info());
  eng::ShaderLibrary::Register(GradientRevealShader::Info());
  eng::ShaderLibrary::Register(WetPolishShader::Info());
}

std::shared_ptr<eng::Material> MakeGameMaterial(std::string_view shader) {
  // One missing name registers the whole set, so a name outside that set would trigger
  // registration on each call.
  if (!eng::ShaderLibrary::Find(shader)) RegisterGameShaders();
  return std::make_shared<eng::Material>(std::string(shader));
}
