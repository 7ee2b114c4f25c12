#pragma once
// A material: the name of its shader and the named properties and keywords the shader reads.
// Copying a material makes an independent one (the usual "new Material(other)").
//
// A material made for a known shader starts with that shader's defaults (ShaderLibrary); reading
// a property that was never set and has no default answers 0 (colours: transparent black).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace eng {

struct TextureProperty {
  std::shared_ptr<Texture> texture;
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};
};

class Material : public Asset {
 public:
  explicit Material(std::string shaderName = "Standard");
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;

  const std::string& shaderName() const { return shader_; }
  // Switches shader; properties already set are kept, new defaults are added.
  void SetShader(std::string shaderName);

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  void SetVector(std::string_view property, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view property) const;

  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTextureScale(std::string_view property, const glm::vec2& scale);
  void SetTextureOffset(std::string_view property, const glm::vec2& offset);
  glm::vec2 GetTextureScale(std::string_view property) const;
  glm::vec2 GetTextureOffset(std::string_view property) const;

  // Colour arrays ("_ColorsArray"). The renderer reads them as a one-row texture; writing the
  // array again updates it in place.
  void SetColorArray(std::string_view property, const std::vector<Color>& colors);
  const std::vector<Color>& GetColorArray(std::string_view property) const;
  std::shared_ptr<Texture> GetColorArrayTexture(std::string_view property) const;

  // "_Color" and "_MainTex", the usual shortcuts.
  Color color() const { return GetColor("_Color"); }
  void SetMainColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  bool HasProperty(std::string_view property) const;

  // Draw order: -1 takes the shader's queue.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, TextureProperty, std::less<>>& textures() const { return textures_; }

  // Bumped by every change.
  std::uint64_t version() const { return version_; }

 private:
  struct ColorArray {
    std::vector<Color> colors;
    std::shared_ptr<Texture> texture;
  };
  void ApplyShaderDefaults(bool overwrite);
  TextureProperty& TextureSlot(std::string_view property);

  std::string shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, TextureProperty, std::less<>> textures_;
  std::map<std::string, ColorArray, std::less<>> colorArrays_;
  std::set<std::string, std::less<>> keywords_;
  int renderQueue_ = -1;
  std::uint64_t version_ = 1;
};

}  // namespace eng
