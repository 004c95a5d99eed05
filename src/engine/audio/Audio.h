#pragma once
// The process's sound output. It starts with a NullAudioBackend; the platform layer installs
// the device backend at start-up, tests install their own null backend to read its books.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio {
 public:
  // Takes over `backend` (null: a fresh NullAudioBackend) and gives it the master volume.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();
  // A fresh null backend and master volume 1 (tests).
  static void Reset();
};

}  // namespace engine
