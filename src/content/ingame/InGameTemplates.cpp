/*
 * Registers factories under template names, so that gameplay code can create a sound or the
 * parking effect by name alone. Each factory builds a fresh object under the given parent and adds
 * DestroyInSec, so whoever creates one need not remove it.
 */
#include "content/ingame/InGameTemplates.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "level/DestroyInSec.h"

namespace game {

namespace {

void RegisterSound(const std::string& templateName, const std::string& clipName) {
  if (engine::Resources::Has(templateName)) return;  // another scene's own version stays
  // Both names are captured by value because the factory runs long after this call has returned.
  engine::Resources::Register(templateName, [templateName, clipName](engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(templateName, parent);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->clip = GameClip(clipName);
    o->AddComponent<DestroyInSec>();
    return o;
  });
}

// Sparks and smoke thrown up round the car when the parking check succeeds.
engine::GameObject* MakeParkEffect(engine::GameObject* parent) {
  // A single burst: 120 a second for 0.6 seconds makes about 72 sparks. One shot straight up at 6
  // against a pull of 6 peaks after a second, 3 units high, and fades out just as it starts to
  // fall.
  engine::GameObject* o = engine::GameObject::Create("ParkEffect", parent);
  o->transform().SetLocalEulerAngles({-90, 0, 0});  // forward points up
  auto* sparks = o->AddComponent<engine::ParticleSystem>();
  sparks->loop = false;
  sparks->duration = 0.6f;
  sparks->emissionRate = 120;
  sparks->lifetime = 1.2f;
  sparks->startSpeed = 6;
  sparks->startSize = 0.25f;
  sparks->startColor = engine::Color::FromBytes(255, 190, 40);
  sparks->gravity = {0, -6, 0};
  sparks->spreadAngle = 50;
  o->AddComponent<DestroyInSec>();
  return o;
}

}  // namespace

std::shared_ptr<engine::AudioClip> GameClip(const std::string& name) { return Sounds::Get(name); }

// The button click ("ButtonClick") is the game-wide template of content/ClickSound.
void RegisterInGameTemplates() {
  RegisterSound("BeapSound", "beep");
  RegisterSound("StarSound", "star");
  RegisterSound("CoinSound", "coin");
  RegisterSound("ExplodeSound", "explode");
  RegisterSound("ButtonIn", "switchIn");
  RegisterSound("ButtonOut", "switchOut");
  engine::Resources::Register("ParkEffect", MakeParkEffect);
}

}  // namespace game
