/*
 * Turns a collider's description and scale into one Bullet shape and keeps it current as they
 * change. Update compares its input with what was last built and picks the cheapest answer:
 * nothing, a refit of a triangle mesh whose vertices moved, or a full Build. Build moves the old
 * shape aside through Retire, then makes a primitive, a hull or a triangle mesh, falling back to
 * an empty shape when the mesh can't be used. A triangle mesh shape reads vertices_ and indices_
 * in place, so those buffers must stay put and live as long as it does.
 */
#include "engine/physics/detail/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace eng::detail {

namespace {
// Floor for half sizes, radii and mesh extents, so a zero size or scale still gives some thickness
// and a volume above zero.
constexpr float kMinExtent = 1e-4f;
// Bullet rounds a box's edges by its margin; a small one keeps casts against boxes true to size.
constexpr float kBoxMargin = 0.01f;
constexpr float kHullMargin = 0.01f;
constexpr float kPi = 3.14159265358979f;

// Weights (u, v, w) of the corners a, b, c for the point of triangle abc closest to p.
glm::vec3 ClosestBarycentric(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  // The dot products test p against the corners and edges first and the inside last; the first
  // region that fits wins. With a = (0,0,0), b = (1,0,0), c = (0,1,0) and p = (0.5,-1,0), d1 =
  // 0.5, d3 = -0.5 and vc = -1, so edge ab is chosen with v = 0.5 and the weights are (0.5, 0.5,
  // 0).
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return {1, 0, 0};
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return {0, 1, 0};
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
    const float v = d1 / (d1 - d3);
    return {1 - v, v, 0};
  }
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return {0, 0, 1};
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
    const float w = d2 / (d2 - d6);
    return {1 - w, 0, w};
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    // On edge bc, w is the fraction of the way from b to c, and a gets no weight.
    const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {0, 1 - w, w};
  }
  const float denom = va + vb + vc;
  if (std::abs(denom) < 1e-20f) return {1, 0, 0};  // degenerate triangle
  // p projects inside the triangle: va, vb and vc are proportional to the areas opposite a, b and
  // c, so dividing by their sum gives weights that add up to 1.
  const float v = vb / denom, w = vc / denom;
  return {1 - v - w, v, w};
}

// Bullet's own refit also recomputes the mesh's bounds by walking every triangle six times; the
// bounds are known here already (from copying the vertices), so this refits with them.
class RefittableMeshShape : public btBvhTriangleMeshShape {
 public:
  using btBvhTriangleMeshShape::btBvhTriangleMeshShape;
  // `lo` and `hi` must enclose the vertices as they are now, since the BVH is quantized over that
  // range. The cached local box is set here, widened by the margin, because refitting the tree
  // doesn't touch it.
  void RefitWithBounds(const btVector3& lo, const btVector3& hi) {
    getOptimizedBvh()->refit(m_meshInterface, lo, hi);
    const btVector3 margin(getMargin(), getMargin(), getMargin());
    m_localAabbMin = lo - margin;
    m_localAabbMax = hi + margin;
  }
};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

ColliderShape::ColliderShape() = default;
ColliderShape::~ColliderShape() = default;

// Frees the old shapes for good, so it may only run once no collision object or compound points at
// them.
void ColliderShape::ReleaseRetired() { retired_.clear(); }

// Shape, mesh interface and buffers move together because each points into the next. Moving a
// vector hands over its storage without relocating it, so a retired shape still reads valid
// memory.
void ColliderShape::Retire() {
  if (shape_) {
    retired_.push_back({std::move(shape_), std::move(meshInterface_), std::move(vertices_), std::move(indices_)});
  }
  shape_.reset();
  meshInterface_.reset();
  vertices_.clear();
  indices_.clear();
  triangleMesh_ = false;
}

// The result tells the caller what to redo: after Rebuilt, get() returns a new shape; after Refit,
// it is the same shape with new bounds.
ColliderShape::Change ColliderShape::Update(const Collider::ShapeDesc& desc, bool forceConvex,
                                            const glm::vec3& scale, std::string_view who) {
  const bool convex = desc.convex || forceConvex;
  const glm::vec3 s = glm::abs(scale);
  const bool same = shape_ && desc == built_ && convex == builtConvex_ && s == builtScale_;
  if (same) {
    if (desc.kind != Collider::ShapeKind::Mesh) return Change::None;
    // A mesh's content can change while the description stays equal, and only the version shows
    // it. No mesh counts as version 0.
    const std::uint64_t version = desc.mesh ? desc.mesh->version() : 0;
    if (version == meshVersion_) return Change::None;
    meshVersion_ = version;
    // Hulls and empty shapes can't be refitted and go on to Build, as does a refit that fails. A
    // mesh that was unusable thus gets another try when its version changes.
    if (triangleMesh_ && desc.mesh && Refit(*desc.mesh, who)) return Change::Refit;
  }
  Build(desc, convex, s, who);
  return Change::Rebuilt;
}

void ColliderShape::Build(const Collider::ShapeDesc& desc, bool convex, const glm::vec3& scale, std::string_view who) {
  Retire();
  // The inputs are recorded before building, even if that fails, so Update doesn't retry and log
  // the same error until something changes.
  built_ = desc;
  builtConvex_ = convex;
  builtScale_ = scale;
  meshVersion_ = desc.mesh ? desc.mesh->version() : 0;
  if (desc.kind != Collider::ShapeKind::Mesh) {
    BuildPrimitive(desc, scale);
    return;
  }
  bool ok = false;
  if (desc.mesh && desc.mesh->triangleCount() > 0) {
    ok = convex ? BuildHull(*desc.mesh, scale, who) : BuildTriangleMesh(*desc.mesh, scale, who);
  }
  if (!ok) {
    // No mesh yet, or a broken one: the collider is there but has nothing to hit.
    shape_.reset();
    // Drops whatever a failed builder left half filled.
    meshInterface_.reset();
    vertices_.clear();
    indices_.clear();
    triangleMesh_ = false;
    shape_ = std::make_unique<btEmptyShape>();
    volume_ = 0.0f;
  }
}

void ColliderShape::BuildPrimitive(const Collider::ShapeDesc& desc, const glm::vec3& scale) {
  switch (desc.kind) {
    case Collider::ShapeKind::Box: {
      // Bullet takes half extents: size 2 at scale 3 gives 3.
      const glm::vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
      // setMargin keeps the outer size: the box shrinks inside and rounds less.
      box->setMargin(std::min(kBoxMargin, 0.1f * std::min({half.x, half.y, half.z})));
      shape_ = std::move(box);
      volume_ = 8.0f * half.x * half.y * half.z;
      break;
    }
    case Collider::ShapeKind::Sphere: {
      // A sphere can't be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
      // becomes 1.5.
      const float r = std::max(std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
      shape_ = std::make_unique<btSphereShape>(r);
      volume_ = 4.0f / 3.0f * kPi * r * r * r;
      break;
    }
    case Collider::ShapeKind::Capsule: {
      const int axis = std::clamp(desc.direction, 0, 2);
      const float along = scale[axis];
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float r = std::max(std::abs(desc.radius) * across, kMinExtent);
      // Bullet's capsule height leaves out the two caps. Height 2 and radius 0.5 at scale 1 give a
      // cylinder of 1; a height below the diameter gives 0, which is just a sphere.
      const float cylinder = std::max(std::abs(desc.height) * along - 2.0f * r, 0.0f);
      if (axis == 0) {
        shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
      } else if (axis == 1) {
        shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
      } else {
        shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      }
      volume_ = kPi * r * r * (cylinder + 4.0f / 3.0f * r);
      break;
    }
    case Collider::ShapeKind::Mesh:
      break;
  }
}

bool ColliderShape::CollectTriangles(const Mesh& mesh, std::vector<int>& out, std::string_view who) const {
  out.clear();
  const auto count = static_cast<std::uint32_t>(mesh.vertexCount());
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    // Leftover indices that don't fill a triangle are dropped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      for (int k = 0; k < 3; ++k) {
        // Bullet would read past the vertex buffer with such an index, so one bad corner rejects
        // the whole mesh.
        if (tris[i + k] >= count) {
          Debug::LogError(std::string("MeshCollider on '") + std::string(who) + "': mesh '" + mesh.name +
                          "' has a triangle corner past its " + std::to_string(count) +
                          " vertices; the collider is left empty");
          return false;
        }
        out.push_back(static_cast<int>(tris[i + k]));
      }
    }
  }
  return !out.empty();
}

// Walks the submeshes as CollectTriangles does, dropping the same leftovers, so equal triangles
// line up index by index. Only the joined list counts, not where one submesh ends and the next
// begins.
bool ColliderShape::SameTriangles(const Mesh& mesh) const {
  std::size_t at = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    const std::size_t n = tris.size() - tris.size() % 3;
    if (at + n > indices_.size()) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (static_cast<std::uint32_t>(indices_[at + i]) != tris[i]) return false;
    }
    at += n;
  }
  // A mesh that lost triangles at the end matches up to here and is caught by the length.
  return at == indices_.size();
}

// Bakes in the scale and gathers the bounds in one pass. With no vertices it returns false and
// leaves `lo` and `hi` at their inverted starting values.
bool ColliderShape::CopyVertices(const Mesh& mesh, const glm::vec3& scale, btVector3& lo, btVector3& hi,
                                 std::string_view who) {
  const auto& v = mesh.vertices();
  vertices_.resize(v.size() * 3);
  lo.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  hi.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!Finite(v[i])) {
      Debug::LogError(std::string("MeshCollider on '") + std::string(who) + "': mesh '" + mesh.name +
                      "' has a vertex that is not a number; the collider is left empty");
      return false;
    }
    const glm::vec3 p = v[i] * scale;
    vertices_[i * 3 + 0] = p.x;
    vertices_[i * 3 + 1] = p.y;
    vertices_[i * 3 + 2] = p.z;
    lo.setMin(btVector3(p.x, p.y, p.z));
    hi.setMax(btVector3(p.x, p.y, p.z));
  }
  return !v.empty();
}

bool ColliderShape::BuildTriangleMesh(const Mesh& mesh, const glm::vec3& scale, std::string_view who) {
  if (!CollectTriangles(mesh, indices_, who)) return false;
  btVector3 lo, hi;
  if (!CopyVertices(mesh, scale, lo, hi, who)) return false;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(indices_.size() / 3);
  // Bullet keeps these pointers and copies nothing, so neither vector may be reallocated while the
  // shape lives.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = mesh.vertexCount();
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  part.m_indexType = PHY_INTEGER;
  // Holds only while btScalar is a float, since vertices_ stores btScalar.
  part.m_vertexType = PHY_FLOAT;
  meshInterface_ = std::make_unique<btTriangleIndexVertexArray>();
  meshInterface_->addIndexedMesh(part, PHY_INTEGER);
  // The flags ask for a quantized BVH, built at once over the range `lo` to `hi`.
  shape_ = std::make_unique<RefittableMeshShape>(meshInterface_.get(), true, lo, hi, true);
  triangleMesh_ = true;
  const btVector3 size = hi - lo;
  // The bounding box serves as the rough volume; a flat mesh of 2 by 0 by 3 counts as 0.0006.
  volume_ = std::max(size.x(), kMinExtent) * std::max(size.y(), kMinExtent) * std::max(size.z(), kMinExtent);
  return true;
}

bool ColliderShape::Refit(const Mesh& mesh, std::string_view who) {
  // An equal vertex count means the resize in CopyVertices leaves the buffer where the shape
  // expects it. The triangles must match because the BVH leaves refer to them by number.
  if (static_cast<std::size_t>(mesh.vertexCount()) * 3 != vertices_.size() || !SameTriangles(mesh)) return false;
  btVector3 lo, hi;
  if (!CopyVertices(mesh, builtScale_, lo, hi, who)) return false;
  // The BVH keeps its structure; its boxes are recomputed from the moved vertices.
  static_cast<RefittableMeshShape*>(shape_.get())->RefitWithBounds(lo, hi);
  return true;
}

bool ColliderShape::BuildHull(const Mesh& mesh, const glm::vec3& scale, std::string_view who) {
  btVector3 lo, hi;
  if (!CopyVertices(mesh, scale, lo, hi, who)) return false;
  // Every vertex goes in, whether a triangle uses it or not; optimizeConvexHull then drops the
  // points that aren't on the hull.
  auto hull = std::make_unique<btConvexHullShape>(vertices_.data(), mesh.vertexCount(), 3 * sizeof(btScalar));
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  shape_ = std::move(hull);
  vertices_.clear();  // the hull keeps its own points
  const btVector3 size = hi - lo;
  volume_ = std::max(size.x(), kMinExtent) * std::max(size.y(), kMinExtent) * std::max(size.z(), kMinExtent);
  return true;
}

bool ColliderShape::TriangleHit(int triangle, const btVector3& localPoint, const Mesh* mesh, glm::vec3& barycentric,
                                glm::vec2& uv) const {
  // Triangles are numbered across all submeshes: triangle 5 reads indices 15 to 17.
  if (!triangleMesh_ || triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= indices_.size()) return false;
  int corner[3];
  glm::vec3 p[3];
  for (int k = 0; k < 3; ++k) {
    corner[k] = indices_[triangle * 3 + k];
    const btScalar* v = &vertices_[static_cast<std::size_t>(corner[k]) * 3];
    p[k] = glm::vec3(v[0], v[1], v[2]);
  }
  barycentric = ClosestBarycentric(glm::vec3(localPoint.x(), localPoint.y(), localPoint.z()), p[0], p[1], p[2]);
  uv = glm::vec2(0.0f);
  if (mesh) {
    const auto& uvs = mesh->uv();
    const auto n = static_cast<int>(uvs.size());
    // With fewer uvs than vertices, uv may stay (0, 0), and the hit still succeeds.
    if (corner[0] < n && corner[1] < n && corner[2] < n) {
      uv = uvs[corner[0]] * barycentric.x + uvs[corner[1]] * barycentric.y + uvs[corner[2]] * barycentric.z;
    }
  }
  return true;
}

}  // namespace eng::detail
