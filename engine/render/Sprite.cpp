/*
 * Makes sprites covering a whole texture or a given pixel rectangle; a whole-texture sprite
 * without a texture keeps a zero rect.
 */
#include "engine/render/Sprite.h"

namespace eng {

Sprite::Sprite(std::shared_ptr<Texture> tex) : texture(std::move(tex)) {
  if (texture) rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Sprite::Sprite(std::shared_ptr<Texture> tex, glm::vec4 r) : texture(std::move(tex)), rect(r) {}

}  // namespace eng
