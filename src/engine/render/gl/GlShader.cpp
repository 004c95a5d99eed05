/*
 * Turns two GLSL sources into one linked program. Build compiles the vertex stage, then the
 * fragment stage, each behind the platform's prelude, links them and keeps the result in program_.
 * A failed compile or link puts GL's log in error and deletes the objects made so far. program_
 * stays 0 until a Build succeeds, so Use and Uniform belong after that.
 */
#include "engine/render/gl/GlShader.h"

#include <string_view>

#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating null, so the whole log fits; a length of 0 still gets one
  // character.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

// The platform's prelude, then the source. A source that still names its own version has that
// line replaced: the prelude decides the language for the platform.
std::string WithPrelude(const char* source) {
  std::string_view body(source);
  const size_t start = body.find_first_not_of(" \t\r\n");
  // Only white space may come before the directive. For example "\n#version 330\nin vec2 a;"
  // leaves "in vec2 a;", and a version line with no line break after it leaves nothing.
  if (start != std::string_view::npos && body.compare(start, 8, "#version") == 0) {
    const size_t end = body.find('\n', start);
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
  }
  return std::string(gl::kShaderPrelude) + std::string(body);
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const std::string full = WithPrelude(source);
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error = InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL keeps an attached shader alive until its program is deleted, so the shaders can be let go
  // before the link result is read.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  error = InfoLog(program_, true);
  glDeleteProgram(program_);
  // Back to 0, so the destructor does not delete the same program again.
  program_ = 0;
  return false;
}

void GlShader::Use() const { glUseProgram(program_); }

// GL gives -1 for a name the linked program does not use, and setting a uniform at -1 does
// nothing.
int GlShader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
