/*
 * Gathers vertices and triangles in growing arrays and turns them into a mesh. Add returns the
 * index that the triangle methods take; Quad, Band and Fan all go through Triangle, which settles
 * the winding. Finish moves the arrays out and leaves the assembler empty for another mesh.
 */
#include "engine/render/MeshAssembler.h"

#include "engine/render/Mesh.h"

namespace eng {

std::uint32_t MeshAssembler::Add(glm::vec3 position, glm::vec3 facing, glm::vec2 texcoord) {
  pos.push_back(position);
  nrm.push_back(facing);
  uv.push_back(texcoord);
  return static_cast<std::uint32_t>(pos.size() - 1);
}

void MeshAssembler::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 face = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
  if (glm::dot(face, face) < 1e-24f) return;
  // For corners (0,0,0), (1,0,0), (0,1,0), face is (0,0,1); if all three vertices face (0,0,-1),
  // the dot product is -3 and b and c are swapped.
  if (glm::dot(face, nrm[a] + nrm[b] + nrm[c]) < 0.0f) std::swap(b, c);
  tri.insert(tri.end(), {a, b, c});
}

void MeshAssembler::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshAssembler::Band(std::uint32_t a, std::uint32_t b, std::uint32_t count) {
  for (std::uint32_t s = 0; s < count; ++s) {
    // Wraps to the start: with count 4, segment 3 joins vertex 3 to vertex 0.
    const std::uint32_t n = (s + 1) % count;
    Quad(a + s, a + n, b + n, b + s);
  }
}

void MeshAssembler::Fan(std::uint32_t centre, std::uint32_t ring, std::uint32_t count) {
  for (std::uint32_t s = 0; s < count; ++s) Triangle(centre, ring + s, ring + (s + 1) % count);
}

std::shared_ptr<Mesh> MeshAssembler::Finish(const std::string& name, Normals normals) {
  auto mesh = std::make_shared<Mesh>(name);
  // Read before pos is moved from, as its size cannot be relied on afterwards.
  const auto count = pos.size();
  mesh->SetVertices(std::move(pos));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::vector<Color>(count, Color(1.0f)));
  mesh->SetTriangles(std::move(tri), 0);
  if (normals == Normals::Smooth) {
    mesh->RecalculateNormals();
  } else {
    mesh->SetNormals(std::move(nrm));
  }
  // Must follow the normals and uvs, which it reads.
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  pos.clear();
  nrm.clear();
  uv.clear();
  tri.clear();
  return mesh;
}

}  // namespace eng
