/*
 * Builds a GL program from two source strings and sets its uniforms by name. Build compiles both
 * stages through Compile, links them and takes over the new program only on success. Each Set goes
 * through Location, which asks GL once per name and remembers the answer. Since glUniform calls
 * act on the program in use, Use must come before Set.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <algorithm>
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
  // Both stages are compiled before this test, so one Build logs the errors of both. The stage
  // that did compile is deleted here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // After linking, the shader objects are no longer needed. GL only marks attached shaders for
  // deletion and frees them together with the program.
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
  // Reached only after a good link, so a failed Build leaves id_ and its locations as they were.
  // Locations belong to one link result, hence the cleared map.
  id_ = program;
  locations_.clear();
  return true;
}

// A name the program lacks gives -1, and that is stored too, so GL is not asked again. The string
// is made only on the first lookup of a name.
GLint GlProgram::Location(std::string_view name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  std::string key(name);
  const GLint loc = glGetUniformLocation(id_, key.c_str());
  locations_.emplace(std::move(key), loc);
  return loc;
}

// All overloads skip a location of -1, so callers may set uniforms that a shader does not declare
// or that its linker removed.
void GlProgram::Set(std::string_view name, float v) {
  if (GLint l = Location(name); l >= 0) glUniform1f(l, v);
}
void GlProgram::Set(std::string_view name, int v) {
  if (GLint l = Location(name); l >= 0) glUniform1i(l, v);
}
void GlProgram::Set(std::string_view name, const glm::vec2& v) {
  if (GLint l = Location(name); l >= 0) glUniform2fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::vec3& v) {
  if (GLint l = Location(name); l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::vec4& v) {
  if (GLint l = Location(name); l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const glm::mat3& m) {
  if (GLint l = Location(name); l >= 0) glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
// GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
void GlProgram::Set(std::string_view name, const glm::mat4& m) {
  if (GLint l = Location(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng
