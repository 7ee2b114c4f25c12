#include "engine/backend/sdl/GlProgram.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace eng {

namespace {
GLuint Compile(GLenum type, const std::string& source, const std::string& label) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // The reported length can be 0; one zeroed byte still gives an empty, terminated string to
    // log.
    std::vector<char> log(static_cast<std::size_t>(std::max(1, len)));
    glGetShaderInfoLog(shader, len, nullptr, log.data());
    Debug::LogError("Shader " + label + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                    " does not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& label, const std::string& vertex, const std::string& fragment) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, label);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, label);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<std::size_t>(std::max(1, len)));
    glGetProgramInfoLog(program, len, nullptr, log.data());
    Debug::LogError("Shader " + label + " does not link: " + log.data());
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  uniforms_.clear();
  return true;
}

GlProgram::Uniform& GlProgram::Entry(std::string_view name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  std::string key(name);
  Uniform u;
  u.location = glGetUniformLocation(id_, key.c_str());
  return uniforms_.emplace(std::move(key), u).first->second;
}

GLint GlProgram::Location(std::string_view name) { return Entry(name).location; }

GlProgram::Uniform* GlProgram::Changed(std::string_view name, const void* value, int floats) {
  Uniform& u = Entry(name);
  if (u.location < 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(floats) * sizeof(float);
  if (u.size == floats && std::memcmp(u.last, value, bytes) == 0) return nullptr;
  std::memcpy(u.last, value, bytes);
  u.size = floats;
  return &u;
}

void GlProgram::Set(std::string_view name, float v) {
  if (Uniform* u = Changed(name, &v, 1)) glUniform1f(u->location, v);
}
void GlProgram::Set(std::string_view name, int v) {
  // Kept as the int's bits: an int uniform and a float one never share a name.
  if (Uniform* u = Changed(name, &v, 1)) glUniform1i(u->location, v);
}
void GlProgram::Set(std::string_view name, const glm::vec2& v) {
  if (Uniform* u = Changed(name, glm::value_ptr(v), 2)) glUniform2fv(u->location, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::vec3& v) {
  if (Uniform* u = Changed(name, glm::value_ptr(v), 3)) glUniform3fv(u->location, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::vec4& v) {
  if (Uniform* u = Changed(name, glm::value_ptr(v), 4)) glUniform4fv(u->location, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::mat3& m) {
  if (Uniform* u = Changed(name, glm::value_ptr(m), 9)) glUniformMatrix3fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(std::string_view name, const glm::mat4& m) {
  if (Uniform* u = Changed(name, glm::value_ptr(m), 16)) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng
