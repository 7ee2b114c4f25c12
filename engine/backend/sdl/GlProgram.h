#pragma once
// One linked GL program with its uniform locations looked up once per name.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace eng {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false (after a log line naming `label`) on failure.
  bool Build(const std::string& label, const std::string& vertex, const std::string& fragment);
  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }

  GLint Location(std::string_view name);
  // Each Set skips the GL call when the uniform already holds the value (a program keeps its
  // uniforms between draws, and most draws repeat most of them).
  void Set(std::string_view name, float v);
  void Set(std::string_view name, int v);
  void Set(std::string_view name, const glm::vec2& v);
  void Set(std::string_view name, const glm::vec3& v);
  void Set(std::string_view name, const glm::vec4& v);
  void Set(std::string_view name, const glm::mat3& m);
  void Set(std::string_view name, const glm::mat4& m);

 private:
  // Looked up by string_view without making a string: uniforms are set many times a frame.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Uniform {
    GLint location = -1;
    int size = 0;  // floats held in `last`; 0: never set
    float last[16];
  };
  // The uniform's entry when `value` differs from what it holds (and is then remembered as held).
  Uniform* Changed(std::string_view name, const void* value, int floats);
  Uniform& Entry(std::string_view name);

  GLuint id_ = 0;
  std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace eng
