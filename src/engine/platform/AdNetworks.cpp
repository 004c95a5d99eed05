/*
 * Keeps two process-wide network pointers, null until Install replaces both together, and passes
 * each ad shown to the onShown callback when one is set.
 */
#include "engine/platform/AdNetworks.h"

namespace engine {
namespace {
MobileAdNetwork* firstNetwork = nullptr;
VideoAdNetwork* secondNetwork = nullptr;
}  // namespace

MobileAdNetwork* AdNetworks::first() { return firstNetwork; }
VideoAdNetwork* AdNetworks::second() { return secondNetwork; }

void AdNetworks::Install(MobileAdNetwork* first, VideoAdNetwork* second) {
  firstNetwork = first;
  secondNetwork = second;
}

void AdNetworks::NoteShown(const std::string& network, const std::string& kind) {
  if (onShown) onShown({network, kind});
}

}  // namespace engine
