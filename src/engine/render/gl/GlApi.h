#pragma once
// The OpenGL the renderer draws with: OpenGL 3.3 core through libepoxy on the desktop, WebGL 2
// (OpenGL ES 3.0) in the browser. The few calls one of them lacks have their stand-in here, so
// the passes are the same code on both.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace engine::gl {

// The drawing device's name (for WebGL the device behind the browser's).
std::string RendererName();

// What every shader source starts with: the language version, and for OpenGL ES the default
// precisions it asks for. Shader sources themselves carry no #version line.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPrelude =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision mediump sampler2D;\n"
    "#define GLSL_ES 1\n";
#else
inline constexpr const char* kShaderPrelude = "#version 330 core\n";
#endif

// True when the context offers what the renderer draws with.
inline bool ContextIsNewEnough() {
#ifdef __EMSCRIPTEN__
  return true;  // the window asks for WebGL 2 and fails without it
#else
  return epoxy_gl_version() >= 33;
#endif
}

// The range of point sizes the device draws.
#ifdef __EMSCRIPTEN__
inline constexpr GLenum kPointSizeRange = GL_ALIASED_POINT_SIZE_RANGE;
#else
inline constexpr GLenum kPointSizeRange = GL_POINT_SIZE_RANGE;
#endif

// Lets the vertex shader set gl_PointSize (always so in OpenGL ES).
inline void ProgramPointSize([[maybe_unused]] bool on) {
#ifndef __EMSCRIPTEN__
  if (on)
    glEnable(GL_PROGRAM_POINT_SIZE);
  else
    glDisable(GL_PROGRAM_POINT_SIZE);
#endif
}

// Several index ranges of the bound element buffer in one call where the API has it.
inline void MultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type,
                              const void* const* offsets, GLsizei ranges) {
#ifdef __EMSCRIPTEN__
  for (GLsizei i = 0; i < ranges; ++i) glDrawElements(mode, counts[i], type, offsets[i]);
#else
  glMultiDrawElements(mode, counts, type, offsets, ranges);
#endif
}

}  // namespace engine::gl
