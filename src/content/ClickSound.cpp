/*
 * Registers a factory that builds a self-removing click object, looking the clip up each time one
 * is made.
 */
#include "content/ClickSound.h"

#include "content/RemoveAfter.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace game {

void RegisterClickSound() {
  if (engine::Resources::Has("ButtonClick")) return;
  engine::Resources::Register("ButtonClick", [](engine::GameObject* parent) {
    const auto clip = Sounds::Get("click");
    engine::GameObject* o = engine::GameObject::Create("ButtonClick", parent);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->playOnAwake = true;
    // The extra 0.1 s outlasts the clip: 0.3 s of sound stays 0.4 s, and without a clip the object
    // still goes.
    o->AddComponent<RemoveAfter>()->seconds = (clip ? clip->length() : 0) + 0.1f;
    return o;
  });
}

}  // namespace game
