/*
 * Keeps the one installed games service in a function-local static, which is null until Install
 * fills it.
 */
#include "engine/platform/GamesService.h"

namespace engine {
namespace {
std::shared_ptr<GamesService>& Slot() {
  static std::shared_ptr<GamesService> service;
  return service;
}
}  // namespace

void GamesService::Install(std::shared_ptr<GamesService> service) { Slot() = std::move(service); }
GamesService* GamesService::Installed() { return Slot().get(); }

}  // namespace engine
