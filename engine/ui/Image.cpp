/*
 * Turns an image's settings into mesh geometry. PopulateMesh chooses the path: a bordered sliced
 * sprite goes to PopulateSliced, a plain or completely filled image becomes a single quad, and
 * rounded or partly filled ones are built as a polygon, clipped and then emitted. Texture
 * coordinates come from UvOf in each case. WriteLookKey has to list every field these paths read,
 * since a change to a field left out of the key would go unnoticed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShapes.h"

namespace eng {

void Image::WriteLookKey(UiChangeKey& key) const {
  Graphic::WriteLookKey(key);
  // The pointer alone would miss a sprite edited in place, so its contents are added below as
  // well.
  key.AddPointer(sprite.get());
  if (sprite) {
    key.AddPointer(sprite->texture.get());
    // Texture coordinates are fractions of the texture's size, which a resize changes in place.
    if (sprite->texture) {
      key.Add(sprite->texture->width());
      key.Add(sprite->texture->height());
    }
    key.Add(sprite->rect);
    key.Add(sprite->border);
    key.Add(sprite->pixelsPerUnit);
  }
  key.Add(type);
  key.Add(fillMethod);
  key.Add(fillOrigin);
  key.Add(fillAmount);
  key.Add(fillClockwise);
  key.Add(fillCenter);
  key.Add(preserveAspect);
  key.Add(pixelsPerUnitMultiplier);
  key.Add(cornerRadius);
}

namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

struct SpriteUv {
  glm::vec2 lo{0.0f};
  glm::vec2 hi{1.0f};
  glm::vec2 texel{0.0f};  // size of one texture pixel in uv
};

// Without a usable texture the full 0..1 range is returned with a zero texel size, which also
// avoids dividing by zero.
SpriteUv UvOf(const Sprite* sprite) {
  SpriteUv uv;
  if (!sprite || !sprite->texture || sprite->texture->width() <= 0 || sprite->texture->height() <= 0) return uv;
  const glm::vec2 size(static_cast<float>(sprite->texture->width()), static_cast<float>(sprite->texture->height()));
  glm::vec4 r = sprite->rect;
  // A sprite rect without a size stands for the whole texture.
  if (r.z <= 0.0f || r.w <= 0.0f) r = {0.0f, 0.0f, size.x, size.y};
  uv.lo = glm::vec2(r.x, r.y) / size;
  uv.hi = glm::vec2(r.x + r.z, r.y + r.w) / size;
  uv.texel = 1.0f / size;
  return uv;
}

// The sweep of a radial fill: pivot, starting direction and signed angle.
struct Sweep {
  glm::vec2 pivot;
  float start;
  float total;
};

// Angles are in radians, counter-clockwise from the right, with y pointing up. The start is the
// edge where the fill begins, so it depends on the direction.
Sweep RadialSweepOf(Image::FillMethod method, int origin, bool clockwise, const UiRect& r) {
  const float half = mathf::kPi * 0.5f;
  // Wraps any origin into 0..3, negative ones included: 5 becomes 1 and -1 becomes 3. This keeps
  // the table lookups in bounds.
  const int o = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial360) {
    // Starts at the middle of the origin side: bottom, right, top, left.
    const float starts[4] = {-half, 0.0f, half, mathf::kPi};
    return {r.center(), starts[o], 2.0f * mathf::kPi};
  }
  if (method == Image::FillMethod::Radial180) {
    // Pivot at the middle of the origin side; the sweep covers the half towards the centre.
    const glm::vec2 pivots[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.y + r.height}, {r.x + r.width, r.center().y}};
    // Direction from each pivot to the centre. The start lies a quarter turn to one side of it:
    // from the bottom, clockwise begins at the left (half + half = pi) and sweeps over the top to
    // the right.
    const float inward[4] = {half, 0.0f, -half, mathf::kPi};
    return {pivots[o], inward[o] + (clockwise ? half : -half), mathf::kPi};
  }
  // Radial90: pivot at the origin corner.
  const glm::vec2 pivots[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  // Diagonals from each corner into the rect; the start is an eighth of a turn away, on one of the
  // two sides meeting there.
  const float inward[4] = {half * 0.5f, -half * 0.5f, -half * 1.5f, half * 1.5f};
  return {pivots[o], inward[o] + (clockwise ? half * 0.5f : -half * 0.5f), half};
}

uishape::Polygon ApplyFill(const uishape::Polygon& shape, const Image& img, const UiRect& r) {
  const float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
  // Both ends are settled before any clipping: zero gives an empty polygon and a full fill returns
  // the shape uncut.
  if (amount <= 0.0f) return {};
  if (amount >= 1.0f) return shape;
  switch (img.fillMethod) {
    case Image::FillMethod::Horizontal:
      // From the right, the normal and the distance are both negated to keep the other side. For a
      // rect from x = 0 to 200 at amount 0.25, the cut is at 150 from the right and at 50 from the
      // left.
      return img.fillOrigin == Image::OriginRight
                 ? uishape::ClipHalfPlane(shape, {-1.0f, 0.0f}, -(r.x + r.width * (1.0f - amount)))
                 : uishape::ClipHalfPlane(shape, {1.0f, 0.0f}, r.x + r.width * amount);
    case Image::FillMethod::Vertical:
      return img.fillOrigin == Image::OriginTop
                 ? uishape::ClipHalfPlane(shape, {0.0f, -1.0f}, -(r.y + r.height * (1.0f - amount)))
                 : uishape::ClipHalfPlane(shape, {0.0f, 1.0f}, r.y + r.height * amount);
    default: {
      const Sweep s = RadialSweepOf(img.fillMethod, img.fillOrigin, img.fillClockwise, r);
      const float sweep = s.total * amount * (img.fillClockwise ? -1.0f : 1.0f);
      return uishape::RadialSweep(shape, s.pivot, s.start, sweep);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  glm::vec4 r = sprite->rect;
  if ((r.z <= 0.0f || r.w <= 0.0f) && sprite->texture) r = {0, 0, float(sprite->texture->width()), float(sprite->texture->height())};
  // Sprite pixels become own units: 200 pixels at 100 pixels per unit give 200 units, at 200
  // pixels per unit 100.
  const float scale = kReferencePixelsPerUnit / std::max(sprite->pixelsPerUnit, 1e-3f);
  rt->SetSize(glm::vec2(r.z, r.w) * scale);
}

UiRect Image::DrawRect(const UiRect& rect) const {
  if (!preserveAspect || !sprite || rect.empty()) return rect;
  const glm::vec4 sr = sprite->rect;
  if (sr.z <= 0.0f || sr.w <= 0.0f) return rect;
  const float spriteAspect = sr.z / sr.w;
  const float rectAspect = rect.width / rect.height;
  UiRect out = rect;
  const glm::vec2 pivot = rectTransform() ? rectTransform()->pivot : glm::vec2(0.5f);
  // The wider shape decides which side shrinks. A 200 x 100 sprite in a 100 x 100 rect becomes 100
  // x 50, and a pivot of 0.5 moves it up by 25; the pivot keeps its relative place.
  if (spriteAspect > rectAspect) {
    out.height = rect.width / spriteAspect;
    out.y = rect.y + (rect.height - out.height) * pivot.y;
  } else {
    out.width = rect.height * spriteAspect;
    out.x = rect.x + (rect.width - out.width) * pivot.x;
  }
  return out;
}

void Image::PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) {
  if (rect.empty()) return;
  if (type == Type::Sliced && sprite && sprite->border != glm::vec4(0.0f)) {
    PopulateSliced(mesh, rect);
    return;
  }
  const UiRect r = type == Type::Sliced ? rect : DrawRect(rect);
  const SpriteUv suv = UvOf(sprite.get());
  UiMeshPart& part = mesh.Part(sprite ? sprite->texture : nullptr);
  const bool rounded = cornerRadius > 0.0f;
  if (!rounded && (type != Type::Filled || fillAmount >= 1.0f)) {
    mesh.AddRect(part, r.min(), r.max(), suv.lo, suv.hi, color);
    return;
  }
  uishape::Polygon shape = rounded ? uishape::RoundedRectPolygon(r, cornerRadius, pixelsPerUnit) : uishape::RectPolygon(r);
  // Filling cuts the already rounded shape, so corners that remain stay round.
  if (type == Type::Filled) shape = ApplyFill(shape, *this, r);
  // One screen pixel in own units: 0.5 at two pixels per unit. Straight-edged shapes get no
  // feather.
  const float feather = rounded ? 1.0f / std::max(pixelsPerUnit, 1e-3f) : 0.0f;
  uishape::Emit(mesh, part, shape, uishape::UvMap{r, suv.lo, suv.hi}, color, feather);
}

// Needs a sprite, which PopulateMesh checks before calling.
void Image::PopulateSliced(UiMesh& mesh, const UiRect& r) {
  const SpriteUv suv = UvOf(sprite.get());
  // A 20 pixel border at 200 pixels per unit is 10 units wide, and a multiplier of 2 thins it to
  // 5.
  const float unit = kReferencePixelsPerUnit / std::max(sprite->pixelsPerUnit, 1e-3f) / std::max(pixelsPerUnitMultiplier, 1e-3f);
  glm::vec4 b = sprite->border * unit;  // left, bottom, right, top in own units
  // Borders wider than the rect shrink together.
  if (b.x + b.z > r.width && b.x + b.z > 0.0f) {
    // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, which leaves the middle
    // column with no width instead of a negative one.
    const float k = r.width / (b.x + b.z);
    b.x *= k;
    b.z *= k;
  }
  if (b.y + b.w > r.height && b.y + b.w > 0.0f) {
    const float k = r.height / (b.y + b.w);
    b.y *= k;
    b.w *= k;
  }
  const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  // Texture cuts use the border in sprite pixels, untouched by the scaling and shrinking above, so
  // a squeezed corner still shows its whole artwork.
  const glm::vec4 tb = sprite->border;
  const float us[4] = {suv.lo.x, suv.lo.x + tb.x * suv.texel.x, suv.hi.x - tb.z * suv.texel.x, suv.hi.x};
  const float vs[4] = {suv.lo.y, suv.lo.y + tb.y * suv.texel.y, suv.hi.y - tb.w * suv.texel.y, suv.hi.y};
  UiMeshPart& part = mesh.Part(sprite->texture);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      mesh.AddRect(part, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
    }
  }
}

}  // namespace eng
