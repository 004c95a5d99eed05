#pragma once
// Asks the renderer to make things ready before they are first drawn, a little each frame,
// so no later frame pays for them at once: on a software rasteriser every new combination
// of drawing states compiles a shader the first time it is drawn, and every mesh and
// picture is copied to the GPU on first use. Screens that show a while with little to draw
// (the splash, the loading bar) ask for it; the game never waits for it.
// Without a renderer that warms up (headless runs) requests are simply dropped.
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Texture;

class RenderWarmUp {
 public:
  // The drawing states of every pass, and the meshes and pictures of the current scene
  // that are not on the GPU yet (hidden objects included).
  static void Request();
  // Meshes and pictures that a scene still to come will draw (kept until they are ready).
  static void Add(std::shared_ptr<Mesh> mesh);
  // `interface`: drawn by a UI image (it may go into the interface's atlas), else by a mesh.
  static void Add(std::shared_ptr<Texture> texture, bool interface = true);

  // For the renderer: what was asked since it last looked.
  struct Asked {
    bool scene = false;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::pair<std::shared_ptr<Texture>, bool>> textures;  // and `interface`
  };
  static Asked Take();
  // Whether the renderer still has warm-up work waiting (false without one).
  static bool busy() { return busy_; }
  static void SetBusy(bool busy) { busy_ = busy && renderer_; }
  // A renderer that warms up is there (requests are kept) or not (dropped).
  static void SetRenderer(bool present);
  static bool active() { return renderer_; }

 private:
  static inline bool busy_ = false;
  static inline bool renderer_ = false;
};

}  // namespace engine
