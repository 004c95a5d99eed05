#pragma once
// One linked GLSL program. Attribute locations are fixed by `layout(location = N)` in the
// sources, so meshes and passes agree on them without lookups. Sources carry no #version line:
// each gets the platform's prelude (GLSL 3.30, or GLSL ES 3.00 with default precisions).
#include <string>

namespace engine {

class GlShader {
 public:
  GlShader() = default;
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  ~GlShader();

  // Compiles and links; on failure returns false with the compiler's log in `error`.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const;
  int Uniform(const char* name) const;
  unsigned program() const { return program_; }

 private:
  unsigned program_ = 0;
};

}  // namespace engine
