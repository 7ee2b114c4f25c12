/*
 * Maps texels of a texture to points on a mesh, then answers which of them a world-space dab
 * touches and how strongly. Build does the slow part: Rasterize runs twice over the triangles,
 * first for texels inside and then for the border ring, and BuildGrid sorts the filled texels into
 * cells. Gather works from those results, so it needs a Build for the current mesh first; Matches
 * tells whether the last one still fits. Positions stay in mesh space and Gather brings the dab to
 * them, so moving the object needs no rebuild.
 */
#include "engine/painting/TexelMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/painting/BrushTip.h"

namespace eng {

namespace {

constexpr int kGridCellsOnLongestSide = 48;
enum : std::int8_t { kEmpty = 0, kBorder = 1, kInside = 2 };

}  // namespace

// The weak pointer neither keeps the mesh alive nor matches a new mesh at a freed address: an
// expired one locks to null, and mesh is non-null by then.
bool TexelMap::Matches(const std::shared_ptr<const Mesh>& mesh, int submesh, int width, int height) const {
  return mesh && mesh_.lock() == mesh && meshVersion_ == mesh->version() && submesh_ == submesh &&
         width_ == width && height_ == height;
}

void TexelMap::Rasterize(const Mesh& mesh, int submesh, bool border, std::vector<std::int8_t>& state,
                         std::vector<glm::vec3>& pos, std::vector<glm::vec3>& nrm) const {
  const auto& verts = mesh.vertices();
  const auto& uvs = mesh.uv();
  const auto& normals = mesh.normals();
  const bool hasNormals = normals.size() == verts.size();
  const auto count = static_cast<std::uint32_t>(verts.size());
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    if (submesh >= 0 && sub != submesh) continue;
    const auto& tris = mesh.GetTriangles(sub);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const std::uint32_t idx[3] = {tris[i], tris[i + 1], tris[i + 2]};
      if (idx[0] >= count || idx[1] >= count || idx[2] >= count) continue;
      // Texel space: texel (x, y) has its centre at (x, y).
      glm::vec2 p[3];
      // With width 4, u = 0.5 becomes 1.5, halfway between the centres of texels 1 and 2.
      for (int k = 0; k < 3; ++k) p[k] = {uvs[idx[k]].x * w - 0.5f, uvs[idx[k]].y * h - 0.5f};
      const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      if (std::abs(area) < 1e-9f) continue;
      const glm::vec3 face = glm::cross(verts[idx[1]] - verts[idx[0]], verts[idx[2]] - verts[idx[0]]);
      const float faceLen = glm::length(face);
      const glm::vec3 faceN = faceLen > 1e-12f ? face / faceLen : glm::vec3(0, 0, -1);
      const float pad = border ? 1.0f : 0.0f;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}) - pad)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}) - pad)));
      const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}) + pad)));
      const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}) + pad)));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const std::size_t t = static_cast<std::size_t>(y) * width_ + x;
          if (state[t] == kInside || (border && state[t] != kEmpty)) continue;
          const glm::vec2 q(static_cast<float>(x), static_cast<float>(y));
          // Dividing by the signed area makes the weights positive inside the triangle for either
          // winding.
          float b1 = ((q.x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (q.y - p[0].y)) / area;
          float b2 = ((p[1].x - p[0].x) * (q.y - p[0].y) - (q.x - p[0].x) * (p[1].y - p[0].y)) / area;
          float b0 = 1.0f - b1 - b2;
          // The small negative tolerance keeps texels on an edge shared by two triangles from
          // being lost to rounding; the first triangle to reach one keeps it.
          const bool inside = b0 >= -1e-6f && b1 >= -1e-6f && b2 >= -1e-6f;
          if (!border && !inside) continue;
          if (border) {
            // Nearest point of the triangle, within one texel.
            b0 = std::max(b0, 0.0f);
            // The three weights add up to 1 before clamping, and clamping can only raise them, so
            // s does not come near zero in the divisions below.
            b1 = std::max(b1, 0.0f);
            b2 = std::max(b2, 0.0f);
            const float s = b0 + b1 + b2;
            b0 /= s;
            b1 /= s;
            b2 /= s;
            const glm::vec2 near = p[0] * b0 + p[1] * b1 + p[2] * b2;
            if (glm::length(near - q) > 1.0f) continue;
          }
          state[t] = border ? kBorder : kInside;
          pos[t] = verts[idx[0]] * b0 + verts[idx[1]] * b1 + verts[idx[2]] * b2;
          glm::vec3 n = hasNormals ? normals[idx[0]] * b0 + normals[idx[1]] * b1 + normals[idx[2]] * b2 : faceN;
          const float len = glm::length(n);
          nrm[t] = len > 1e-12f ? n / len : faceN;
        }
      }
    }
  }
}

void TexelMap::Build(const std::shared_ptr<const Mesh>& mesh, int submesh, int width, int height) {
  // The key is stored before the early return below, so a mesh whose uvs don't fit its vertices
  // still satisfies Matches afterwards; it just leaves an empty map.
  mesh_ = mesh;
  meshVersion_ = mesh ? mesh->version() : 0;
  submesh_ = submesh;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  covered_ = 0;
  entries_.clear();
  // One empty cell keeps the grid well formed when nothing gets covered.
  cellStart_.assign(2, 0);
  cells_ = glm::ivec3(1);
  const std::size_t n = static_cast<std::size_t>(width_) * height_;
  inside_.assign(n, 0);
  if (!mesh || n == 0 || mesh->uv().size() != mesh->vertices().size()) return;
  std::vector<std::int8_t> state(n, kEmpty);
  std::vector<glm::vec3> pos(n), nrm(n);
  Rasterize(*mesh, submesh, false, state, pos, nrm);
  // The border pass must come second: it fills just the texels still empty, so it cannot replace a
  // true inside point.
  Rasterize(*mesh, submesh, true, state, pos, nrm);
  for (std::size_t t = 0; t < n; ++t) {
    if (state[t] == kInside) {
      inside_[t] = 1;
      ++covered_;
    }
  }
  BuildGrid(state, pos, nrm);
}

void TexelMap::BuildGrid(const std::vector<std::int8_t>& state, const std::vector<glm::vec3>& pos,
                         const std::vector<glm::vec3>& nrm) {
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  std::size_t used = 0;
  for (std::size_t t = 0; t < state.size(); ++t) {
    if (state[t] == kEmpty) continue;
    lo = glm::min(lo, pos[t]);
    hi = glm::max(hi, pos[t]);
    ++used;
  }
  if (used == 0) return;
  const glm::vec3 size = hi - lo;
  cellSize_ = std::max(std::max({size.x, size.y, size.z}) / kGridCellsOnLongestSide, 1e-6f);
  gridMin_ = lo;
  // A box of 48 x 12 x 0 gets cell size 1 and 49 x 13 x 1 cells; the extra one holds points on the
  // far face, and a flat axis still has one layer.
  cells_ = glm::max(glm::ivec3(glm::floor(size / cellSize_)) + 1, glm::ivec3(1));
  const std::size_t cellCount = static_cast<std::size_t>(cells_.x) * cells_.y * cells_.z;
  auto cellOf = [&](const glm::vec3& p) {
    glm::ivec3 c = glm::clamp(glm::ivec3((p - gridMin_) / cellSize_), glm::ivec3(0), cells_ - 1);
    return (static_cast<std::size_t>(c.z) * cells_.y + c.y) * cells_.x + c.x;
  };
  cellStart_.assign(cellCount + 1, 0);
  for (std::size_t t = 0; t < state.size(); ++t) {
    // Counting sort: counts go one slot ahead, so the running sum below turns cellStart_[c] into
    // the first entry of cell c and cellStart_[c + 1] into its end. Counts of 2, 0 and 3 give 0,
    // 2, 2, 5.
    if (state[t] != kEmpty) ++cellStart_[cellOf(pos[t]) + 1];
  }
  for (std::size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(used);
  // fill is a moving copy of the starts, since cellStart_ itself must stay intact for Gather.
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t t = 0; t < state.size(); ++t) {
    if (state[t] == kEmpty) continue;
    entries_[fill[cellOf(pos[t])]++] = {pos[t], nrm[t], static_cast<std::uint32_t>(t)};
  }
}

void TexelMap::Gather(const WorldDab& dab, const Brush& brush, const glm::mat4& localToWorld,
                      std::vector<TexelWeight>& out) const {
  const float r = std::abs(brush.radius);
  if (entries_.empty() || !(r > 0.0f)) return;
  const glm::mat3 linear(localToWorld);
  const glm::mat4 toLocal = glm::inverse(localToWorld);
  const glm::mat3 invLinear(toLocal);
  const glm::vec3 c = glm::vec3(toLocal * glm::vec4(dab.center, 1.0f));
  // The sphere's box in the mesh's space: along local axis k it reaches r * |row k of M^-1|.
  // A tip covers a square, whose corners reach out to r * sqrt(3).
  const float bound = brush.tip ? r * 1.7320508f : r;
  glm::vec3 reach;
  for (int k = 0; k < 3; ++k) reach[k] = bound * glm::length(glm::vec3(invLinear[0][k], invLinear[1][k], invLinear[2][k]));
  const glm::ivec3 lo = glm::clamp(glm::ivec3(glm::floor((c - reach - gridMin_) / cellSize_)), glm::ivec3(0), cells_ - 1);
  const glm::ivec3 hi = glm::clamp(glm::ivec3(glm::floor((c + reach - gridMin_) / cellSize_)), glm::ivec3(0), cells_ - 1);
  // lo and hi were clamped into the grid, so a dab far outside would otherwise still scan the edge
  // cells.
  if (glm::any(glm::greaterThan(c - reach, gridMin_ + glm::vec3(cells_) * cellSize_)) ||
      glm::any(glm::lessThan(c + reach, gridMin_))) {
    return;
  }
  // Facing test in the mesh's space: sign-exact, and the cosine is exact under uniform scale.
  const bool facing = glm::length(dab.normal) > 1e-6f && brush.facingCutoff > -1.0f;
  glm::vec3 facingDir(0.0f);
  // The dot product of M^-1 w with a mesh normal has the same sign as that of w with the world
  // normal (the inverse transpose of M times it), so the stored normals need no transform.
  if (facing) facingDir = glm::normalize(invLinear * dab.normal);
  // Tip axes across the dab's normal.
  glm::vec3 n = facing ? glm::normalize(dab.normal) : glm::vec3(0, 0, -1);
  // The helper axis switches from Y to X near a vertical normal, where the cross product would
  // shrink to zero.
  glm::vec3 tu = glm::cross(std::abs(n.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), n);
  tu = glm::normalize(tu);
  const glm::vec3 tv = glm::cross(n, tu);
  const float invR = 1.0f / r, invR2 = invR * invR;
  if (!brush.tip) falloff_.Prepare(brush.hardness);
  for (int z = lo.z; z <= hi.z; ++z) {
    for (int y = lo.y; y <= hi.y; ++y) {
      const std::size_t rowCell = (static_cast<std::size_t>(z) * cells_.y + y) * cells_.x;
      // Cells along x are consecutive, so one range of entries covers the row from lo.x to hi.x.
      const std::uint32_t begin = cellStart_[rowCell + lo.x], end = cellStart_[rowCell + hi.x + 1];
      for (std::uint32_t e = begin; e < end; ++e) {
        const Entry& entry = entries_[e];
        // The offset goes back to world units, so the dab stays round on a scaled mesh. d2 is in
        // squared radii: 0.25 is half way out.
        const glm::vec3 d = linear * (entry.position - c);
        const float d2 = glm::dot(d, d) * invR2;
        if (d2 >= (brush.tip ? 3.0f : 1.0f)) continue;
        if (facing && glm::dot(entry.normal, facingDir) < brush.facingCutoff) continue;
        float weight;
        if (brush.tip) {
          if (std::abs(glm::dot(d, n)) > r) continue;
          weight = BrushTip::Weight(brush, glm::dot(d, tu) * invR, glm::dot(d, tv) * invR);
        } else {
          weight = falloff_(d2);
        }
        if (weight > 0.0f) out.push_back({entry.index, weight});
      }
    }
  }
}

std::shared_ptr<Texture> TexelMap::IslandMask() const {
  auto mask = std::make_shared<Texture>(width_, height_, Color(1, 1, 1, 0));
  // Border texels are not set in inside_, so they keep alpha 0 and do not count as surface.
  for (std::size_t t = 0; t < inside_.size(); ++t) {
    if (inside_[t]) mask->data()[t * 4 + 3] = 255;
  }
  mask->filter = Texture::Filter::Nearest;
  mask->mipmaps = false;
  return mask;
}

}  // namespace eng
