#include "content/ClickSound.h"

#include <cmath>
#include <memory>

#include "content/RemoveAfter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace game {

namespace {

// 40 ms of a falling 1.6 kHz tone with a fast decay: a soft tick.
std::shared_ptr<engine::AudioClip> MakeClick() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "ButtonClick";
  const int n = clip->sampleRate * 40 / 1000;
  clip->samples.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(clip->sampleRate);
    const float envelope = std::exp(-t * 120.0f);
    clip->samples[static_cast<size_t>(i)] =
        0.6f * envelope * std::sin(2.0f * 3.14159265f * (1600.0f - 8000.0f * t) * t);
  }
  return clip;
}

}  // namespace

void RegisterClickSound() {
  if (engine::Resources::Has("ButtonClick")) return;
  engine::Resources::Register("ButtonClick", [](engine::GameObject* parent) {
    static const std::shared_ptr<engine::AudioClip> clip = MakeClick();
    engine::GameObject* o = engine::GameObject::Create("ButtonClick", parent);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->playOnAwake = true;
    o->AddComponent<RemoveAfter>()->seconds = clip->length() + 0.1f;
    return o;
  });
}

}  // namespace game
