/*
 * Stores shader parameters by name, with one map for each kind of value. Setters insert or replace
 * an entry and raise the version; getters do not insert, but answer a neutral value for a missing
 * name. Shader defaults are written into the same maps, so afterwards a default cannot be told
 * from a value set by code.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/ShaderLibrary.h"

namespace eng {

namespace {
// V is deduced from the fallback, so the caller's fallback also decides the type returned.
template <class Map, class V>
V FindOr(const Map& map, std::string_view key, V fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) { ApplyShaderDefaults(true); }

void Material::SetShader(std::string shaderName) {
  shader_ = std::move(shaderName);
  // Without overwrite, only missing names are filled in. Values from the previous shader remain,
  // its defaults included, so a colour both shaders declare keeps its old value.
  ApplyShaderDefaults(false);
  ++version_;
}

void Material::ApplyShaderDefaults(bool overwrite) {
  const ShaderInfo* info = ShaderLibrary::Find(shader_);
  // A shader the library does not know leaves the maps as they are.
  if (!info) return;
  for (auto& p : info->properties) {
    switch (p.kind) {
      case ShaderPropertyDefault::Kind::Float:
        if (overwrite || !floats_.count(p.name)) floats_[p.name] = p.value;
        break;
      case ShaderPropertyDefault::Kind::Color:
        if (overwrite || !colors_.count(p.name)) colors_[p.name] = p.color;
        break;
      case ShaderPropertyDefault::Kind::Texture:
        // Texture entries are not replaced even with overwrite. The entry made here has no
        // texture, but it makes HasProperty answer true.
        if (!textures_.count(p.name)) textures_[p.name] = TextureProperty{};
        break;
    }
  }
}

void Material::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
  ++version_;
}
float Material::GetFloat(std::string_view property) const { return FindOr(floats_, property, 0.0f); }

void Material::SetColor(std::string_view property, const Color& value) {
  colors_.insert_or_assign(std::string(property), value);
  ++version_;
}
Color Material::GetColor(std::string_view property) const { return FindOr(colors_, property, Color(0.0f)); }

void Material::SetVector(std::string_view property, const glm::vec4& value) {
  vectors_.insert_or_assign(std::string(property), value);
  ++version_;
}
// Falls back to the colours, so a value stored with SetColor can be read as a vector. The reverse
// does not hold: GetColor looks at colours alone.
glm::vec4 Material::GetVector(std::string_view property) const {
  auto it = vectors_.find(property);
  if (it != vectors_.end()) return it->second;
  return FindOr(colors_, property, glm::vec4(0.0f));
}

// Finds or creates the entry for a write. The version goes up here, before the caller assigns
// through the reference, so the texture, scale and offset setters need no bump of their own. Use
// it for writing only: a read through it would add an entry and count as a change.
TextureProperty& Material::TextureSlot(std::string_view property) {
  auto it = textures_.find(property);
  if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureProperty{}).first;
  ++version_;
  return it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  TextureSlot(property).texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) { TextureSlot(property).scale = scale; }
void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
  TextureSlot(property).offset = offset;
}
glm::vec2 Material::GetTextureScale(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? glm::vec2(1.0f) : it->second.scale;
}
glm::vec2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

// Keeps the colours twice: as a vector for reading back and as a texture of n by 1 pixels. The
// texture is reused only if this material is its sole holder and the width still fits; a pointer
// kept from GetColorArrayTexture therefore also leads to a new texture on the next write.
void Material::SetColorArray(std::string_view property, const std::vector<Color>& colors) {
  auto it = colorArrays_.find(property);
  if (it == colorArrays_.end()) it = colorArrays_.emplace(std::string(property), ColorArray{}).first;
  ColorArray& arr = it->second;
  arr.colors = colors;
  const int n = static_cast<int>(colors.size());
  // A copied material shares nothing with its source: give it its own texture on first write.
  if (!arr.texture || arr.texture.use_count() > 1 || arr.texture->width() != n) {
    // A texture needs at least one pixel, so an empty array gets a single transparent one.
    arr.texture = std::make_shared<Texture>(std::max(1, n), 1, Color(0.0f));
    // Nearest filtering without mipmaps keeps neighbouring array entries from mixing when sampled.
    arr.texture->filter = Texture::Filter::Nearest;
    arr.texture->mipmaps = false;
  }
  for (int i = 0; i < n; ++i) arr.texture->SetPixel(i, 0, colors[static_cast<std::size_t>(i)]);
  arr.texture->MarkChanged();
  ++version_;
}

const std::vector<Color>& Material::GetColorArray(std::string_view property) const {
  // One shared empty vector, so that a missing name can still be answered by reference.
  static const std::vector<Color> kNone;
  auto it = colorArrays_.find(property);
  return it == colorArrays_.end() ? kNone : it->second.colors;
}

std::shared_ptr<Texture> Material::GetColorArrayTexture(std::string_view property) const {
  auto it = colorArrays_.find(property);
  return it == colorArrays_.end() ? nullptr : it->second.texture;
}

void Material::EnableKeyword(std::string_view keyword) {
  keywords_.emplace(keyword);
  ++version_;
}
void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  // Lookup by string_view and erasing by iterator avoid building a string; a keyword that is not
  // set is no error.
  if (it != keywords_.end()) keywords_.erase(it);
  ++version_;
}
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

bool Material::HasProperty(std::string_view property) const {
  return floats_.count(property) || colors_.count(property) || vectors_.count(property) ||
         textures_.count(property) || colorArrays_.count(property);
}

int Material::renderQueue() const {
  // A queue set on the material wins over both the shader and the blend keyword.
  if (renderQueue_ >= 0) return renderQueue_;
  const ShaderInfo* info = ShaderLibrary::Find(shader_);
  int queue = info ? info->renderQueue : ShaderLibrary::Default().renderQueue;
  // Alpha blending moves a material from an earlier queue to 3000: 2000 becomes 3000, while 2500
  // and above stay.
  if (IsKeywordEnabled("_ALPHABLEND_ON") && queue < 2500) queue = 3000;
  return queue;
}

}  // namespace eng
