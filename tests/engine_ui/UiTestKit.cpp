/*
 * Builds small UI scenes for tests and draws their output in software, so that pixels can be
 * checked without a graphics device. The fixture sets up a runtime, a UI system and a 1080x1920
 * canvas, and its helpers hang rects, images and buttons below that canvas. A test then lays out
 * the UI, collects a draw list and passes it to Rasterize, which blends the triangles into a
 * SoftImage. Coordinates have y pointing up with row 0 at the bottom, and the rows are flipped
 * when a PNG is written.
 */
#include "UiTestKit.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

namespace uitest {

// The screen size is set before the canvas is made, so the canvas never exists without a known
// screen.
UiTest::UiTest() : runtime(eng::RuntimeSettings{}), ui(eng::UiSystem::Install(runtime)) {
  runtime.input().SetScreenSize(1080, 1920);
  canvas = MakeCanvas("Canvas");
}

eng::GameObject* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  eng::GameObject* o = runtime.scene().CreateObject(name);
  o->AddComponent<eng::RectTransform>();
  auto* c = o->AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  o->AddComponent<eng::CanvasScaler>();
  return o;
}

eng::GameObject* UiTest::MakeRect(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                                  glm::vec2 anchor) {
  eng::GameObject* o = parent->CreateChild(name);
  auto* rt = o->AddComponent<eng::RectTransform>();
  // Using one point for both anchors and the pivot makes sizeDelta the real size and position the
  // offset from that point of the parent. Callers that want stretching must change the anchors
  // afterwards.
  rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return o;
}

eng::Image* UiTest::MakeImage(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                              eng::Color color) {
  auto* img = MakeRect(parent, name, size, position)->AddComponent<eng::Image>();
  img->color = color;
  return img;
}

eng::Button* UiTest::MakeButton(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                                int* clicks) {
  eng::Image* img = MakeImage(parent, name, size, position);
  auto* b = img->gameObject()->AddComponent<eng::Button>();
  // The listener keeps the raw pointer, so the counter must live as long as the button can be
  // clicked. With null the button gets no listener.
  if (clicks) b->onClick.Add([clicks] { ++*clicks; });
  return b;
}

glm::vec2 UiTest::CenterOf(eng::GameObject* object) {
  // Lays out first so that the centre reflects changes made since the last frame.
  ui.Layout();
  return object->GetComponent<eng::RectTransform>()->screenCenter();
}

void UiTest::SetScreen(int w, int h) {
  runtime.input().SetScreenSize(w, h);
  ui.Layout();
}

eng::Color SoftImage::At(int x, int y) const {
  // Coordinates outside the picture read the nearest edge pixel.
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const float* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool SoftImage::WritePng(const std::filesystem::path& file) const {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const eng::Color c = At(x, height - 1 - y);  // PNG rows run top to bottom
      unsigned char* o = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
      // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128. Clamping first
      // keeps the value within a byte.
      for (int k = 0; k < 3; ++k) o[k] = static_cast<unsigned char>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
      o[3] = 255;
    }
  }
  std::filesystem::create_directories(file.parent_path());
  return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

namespace {

eng::Color Sample(const eng::Texture* tex, glm::vec2 uv) {
  // White leaves the vertex colour unchanged when multiplied, so untextured quads need no separate
  // path.
  if (!tex) return {1, 1, 1, 1};
  const int x = static_cast<int>(std::floor(uv.x * tex->width()));
  const int y = static_cast<int>(std::floor(uv.y * tex->height()));
  return tex->GetPixel(x, y);
}

}  // namespace

// Batches are drawn in list order over the background, so later ones cover earlier ones.
SoftImage Rasterize(const eng::UiDrawList& list, int width, int height, eng::Color background) {
  SoftImage img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    for (int k = 0; k < 4; ++k) img.rgba[i + k] = background[k];
  }
  for (const eng::UiBatch& batch : list.batches) {
    int cx0 = 0, cy0 = 0, cx1 = width, cy1 = height;
    // A negative clip width means no clipping. Otherwise the rect is widened to whole pixels and
    // kept inside the picture: x 10.4 with width 5.2 covers columns 10 to 15.
    if (batch.clip.z >= 0.0f) {
      cx0 = std::max(0, static_cast<int>(std::floor(batch.clip.x)));
      cy0 = std::max(0, static_cast<int>(std::floor(batch.clip.y)));
      cx1 = std::min(width, static_cast<int>(std::ceil(batch.clip.x + batch.clip.z)));
      cy1 = std::min(height, static_cast<int>(std::ceil(batch.clip.y + batch.clip.w)));
    }
    for (std::size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
      const eng::UiVertex& a = batch.vertices[batch.indices[t]];
      const eng::UiVertex& b = batch.vertices[batch.indices[t + 1]];
      const eng::UiVertex& c = batch.vertices[batch.indices[t + 2]];
      // Twice the signed area, negative for clockwise corners. Nearly flat triangles are skipped
      // because the weights below divide by it.
      const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y);
      if (std::abs(area) < 1e-9f) continue;
      const int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
      const int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
      const int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
      const int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          // Coverage is tested at the pixel's centre.
          const glm::vec2 p(x + 0.5f, y + 0.5f);
          // Dividing by the signed area makes the weights positive inside the triangle for either
          // winding, so mirrored quads are drawn too. A negative weight means the point lies
          // outside.
          const float w0 = ((b.position.x - p.x) * (c.position.y - p.y) - (c.position.x - p.x) * (b.position.y - p.y)) / area;
          const float w1 = ((c.position.x - p.x) * (a.position.y - p.y) - (a.position.x - p.x) * (c.position.y - p.y)) / area;
          const float w2 = 1.0f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const glm::vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
          const eng::Color col = (a.color * w0 + b.color * w1 + c.color * w2) * Sample(batch.texture.get(), uv);
          float* d = &img.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
          // Plain alpha blending with colours not premultiplied: white at alpha 0.25 over black
          // gives 0.25. An opaque background stays opaque, since a + 1 * (1 - a) is 1.
          for (int k = 0; k < 3; ++k) d[k] = col[k] * col.a + d[k] * (1.0f - col.a);
          d[3] = col.a + d[3] * (1.0f - col.a);
        }
      }
    }
  }
  return img;
}

}  // namespace uitest
