#pragma once
// The renderer's warm-up: a small scene of its own whose samples each draw one combination
// of drawing states (plain, mirrored, tiled and sharp textures, see-through, interface
// colour and text, shrunk, sharp and tiled pictures), and the list of meshes and pictures
// still to be copied to the GPU. The backend draws one sample a frame into a tiny picture
// and copies a few of the waiting things a frame, so the warm-up itself never makes a long
// frame. No OpenGL here.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Mesh;
class Texture;

class GlWarmUp {
 public:
  GlWarmUp() = default;
  GlWarmUp(const GlWarmUp&) = delete;
  GlWarmUp& operator=(const GlWarmUp&) = delete;

  // The samples' scene, made on first use; `sample` alone of them active.
  Engine& Sample(int sample);
  static int sampleCount();
  // Whether the drawing states have all been drawn once.
  bool statesDone() const { return nextSample_ >= sampleCount(); }
  int TakeSample() { return nextSample_++; }

  // Everything `scene` draws or may draw once shown: every renderer's mesh and material
  // pictures, every interface picture, of hidden objects too.
  void QueueScene(const Engine& scene);
  void Queue(std::shared_ptr<Mesh> mesh);
  void Queue(std::shared_ptr<Texture> texture, bool interface);
  void ForgetWaiting();

  struct Waiting {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;
    bool interface = false;  // drawn by the interface (its atlas), else by meshes
  };
  std::vector<Waiting>& waiting() { return waiting_; }
  bool done() const { return statesDone() && waiting_.empty(); }

 private:
  void Build();

  std::unique_ptr<Engine> samples_;
  std::vector<GameObject*> sampleObjects_;
  int nextSample_ = 0;
  std::vector<Waiting> waiting_;
};

}  // namespace engine
