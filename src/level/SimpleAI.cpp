/*
 * Sends the object's navigation agent to a target position, read once per call rather than
 * followed.
 */
#include "level/SimpleAI.h"

#include "engine/nav/NavAgent.h"

namespace game {

void SimpleAI::Start() { agent = GetComponent<engine::NavAgent>(); }

void SimpleAI::MoveNow() {
  if (!destination || !agent) return;
  agent->SetDestination(destination->transform().position());
}

}  // namespace game
