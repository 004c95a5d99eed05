/*
 * Reads the graphics device's name, through a small JavaScript function in a web build and through
 * glGetString elsewhere.
 */
#include "engine/render/gl/GlApi.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

// WebGL calls every device "WebKit WebGL"; the debug extension gives the device's own name.
EM_JS(char*, ZelmorvaneWebGlRenderer, (), {
  var name = "";
  try {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    // With no current context this read throws, the catch swallows it, and the name stays empty.
    name =
        String(info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER));
  } catch (e) {
  }
  var size = lengthBytesUTF8(name) + 1;
  var copy = _malloc(size);
  stringToUTF8(name, copy, size);
  return copy;
});
#endif

namespace engine::gl {

std::string RendererName() {
#ifdef __EMSCRIPTEN__
  char* name = ZelmorvaneWebGlRenderer();
  std::string out = name ? name : "";
  // The JavaScript side allocated the copy with _malloc, so it is freed here once out holds the
  // text.
  std::free(name);
  return out;
#else
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
#endif
}

}  // namespace engine::gl
