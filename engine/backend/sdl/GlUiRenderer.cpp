#include "engine/backend/sdl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/sdl/GlShaderSources.h"

namespace eng {

GlUiRenderer::GlUiRenderer(bool gles, GlTextureCache& textures) : textures_(textures) {
  const std::string header = GlShaderSources::VersionHeader(gles);
  program_.Build("ui", header + GlShaderSources::UiVertex(), header + GlShaderSources::UiFragment());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records this binding, so Render gets the index buffer just by binding vao_.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
  glDeleteVertexArrays(1, &vao_);
  GLuint buffers[2] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
}

void GlUiRenderer::Render(const UiDrawList& list, int width, int height) {
  drawCalls_ = 0;
  if (list.batches.empty() || !program_.valid()) return;
  // One upload for the whole list; each batch's indices point into its own vertex range.
  vertices_.clear();
  indices_.clear();
  struct Range {
    GLsizei first, count;
  };
  std::vector<Range> ranges;
  ranges.reserve(list.batches.size());
  for (const UiBatch& b : list.batches) {
    const auto first = static_cast<GLsizei>(indices_.size());
    // Wholly see-through (a faded-out image, an invisible touch catcher): nothing to blend, and
    // a full-screen one would cost a software rasteriser a whole screen of pixels.
    if (std::all_of(b.vertices.begin(), b.vertices.end(), [](const UiVertex& v) { return v.color.a <= 0.0f; })) {
      ranges.push_back({first, 0});
      continue;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto n = static_cast<std::uint32_t>(b.vertices.size());
    vertices_.insert(vertices_.end(), b.vertices.begin(), b.vertices.end());
    for (std::uint32_t i : b.indices) {
      if (i < n) indices_.push_back(base + i);  // indices past the batch are dropped
    }
    const auto count = static_cast<GLsizei>(indices_.size()) - first;
    indices_.resize(static_cast<std::size_t>(first + count - count % 3));
    ranges.push_back({first, count - count % 3});
  }
  if (indices_.empty()) return;

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("uScreen", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
               GL_STREAM_DRAW);
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const UiBatch& b = list.batches[i];
    if (ranges[i].count == 0) continue;
    if (b.clip.z >= 0.0f) {
      const int x0 = static_cast<int>(std::floor(b.clip.x)), y0 = static_cast<int>(std::floor(b.clip.y));
      const int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.z)), y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.w));
      if (x1 <= x0 || y1 <= y0) continue;  // clipped away entirely
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(b.texture, textures_.white()));
    glDrawElements(GL_TRIANGLES, ranges[i].count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(ranges[i].first) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace eng
