#include "engine/render/ShaderLibrary.h"

namespace eng {

namespace {

using K = ShaderPropertyDefault::Kind;
ShaderPropertyDefault F(std::string name, float v) { return {K::Float, std::move(name), v, Color(1.0f)}; }
ShaderPropertyDefault C(std::string name, Color c) { return {K::Color, std::move(name), 0.0f, c}; }
ShaderPropertyDefault T(std::string name) { return {K::Texture, std::move(name), 0.0f, Color(1.0f)}; }

std::vector<ShaderInfo> Build() {
  std::vector<ShaderInfo> all;
  all.push_back({shaders::kStandard, 2000, ShaderBlend::Opaque, true,
                 {C("_Color", Color(1)), T("_MainTex"), F("_Metallic", 0.0f), F("_Glossiness", 0.5f),
                  T("_BumpMap"), F("_BumpScale", 1.0f), C("_EmissionColor", Color(0, 0, 0, 1)),
                  T("_DetailAlbedoMap")}});
  all.push_back({shaders::kNailColorLayer, 2450, ShaderBlend::Alpha, true,
                 {C("_Color", Color(1)), T("_MainTex"), F("_Amount", 0.0f), T("_StencilAlpha"),
                  F("_Metalic", 0.0f), F("_Smoothness", 0.8f), T("_NormalMap")}});
  all.push_back({shaders::kUnlitColor, 2000, ShaderBlend::Opaque, false, {C("_Color", Color(1))}});
  all.push_back({shaders::kUnlitTexture, 2000, ShaderBlend::Opaque, false, {C("_Color", Color(1)), T("_MainTex")}});
  all.push_back({shaders::kUnlitTransparent, 3000, ShaderBlend::Alpha, false,
                 {C("_Color", Color(1)), T("_MainTex")}});
  all.push_back({shaders::kOutlinePulse, 3000, ShaderBlend::Alpha, false,
                 {C("_Color", Color(1)), T("_MainTex"), F("_Alpha", 1.0f)}});
  all.push_back({shaders::kRingSurface, 2000, ShaderBlend::Opaque, false, {C("_Color", Color(1))}});
  all.push_back({shaders::kGradientReveal, 2000, ShaderBlend::Opaque, true,
                 {C("_Color", Color(1)), T("_Gradient"), F("_Reveal", 0.0f), F("_Glossiness", 0.7f)}});
  return all;
}

}  // namespace

const std::vector<ShaderInfo>& ShaderLibrary::All() {
  static const std::vector<ShaderInfo> all = Build();
  return all;
}

const ShaderInfo* ShaderLibrary::Find(std::string_view name) {
  for (auto& s : All()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const ShaderInfo& ShaderLibrary::Default() { return All().front(); }

}  // namespace eng
