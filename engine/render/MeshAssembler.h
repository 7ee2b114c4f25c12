#pragma once
// Collects vertices and triangles for meshes built by code. Each vertex carries the way it
// should face; every triangle is turned so its front looks that way (and collapsed triangles,
// as at poles and pointed ends, are left out), so builders never have to think about winding.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Mesh;

class MeshAssembler {
 public:
  enum class Normals { AsGiven, Smooth };  // keep the facings as normals, or smooth from faces

  std::vector<glm::vec3> pos;
  std::vector<glm::vec3> nrm;  // intended facing of each vertex
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tri;

  std::uint32_t Add(glm::vec3 position, glm::vec3 facing, glm::vec2 texcoord);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // Joins ring `a` to ring `b`, each `count` vertices going round (wrapping, no seam copy).
  void Band(std::uint32_t a, std::uint32_t b, std::uint32_t count);
  // Closes ring `ring` with a fan to `centre`.
  void Fan(std::uint32_t centre, std::uint32_t ring, std::uint32_t count);
  // One submesh, white vertex colours, tangents and bounds.
  std::shared_ptr<Mesh> Finish(const std::string& name, Normals normals = Normals::AsGiven);
};

}  // namespace eng
