/*
 * Assembles the services' object tree and wires it by hand: BuildServices makes the root, hangs
 * one child after another under it, and gives the JAdsHandler component pointers to the children
 * it refers to. EnsureServices is the guarded way in. BuildServices itself checks nothing, so a
 * second direct call would make a second tree.
 */
#include "content/services/ServicesObject.h"

#include "content/ContentDir.h"
#include "content/houseads/HouseAdScreens.h"
#include "content/services/AdNetworkOwner.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "services/JAdController.h"
#include "services/JAdsHandler.h"
#include "services/JAllCalls.h"
#include "services/JAnalyticsManager.h"
#include "services/JFacebook.h"
#include "services/JGameServices.h"
#include "services/JGoogleAds.h"
#include "services/JNotification.h"
#include "services/JRewardVideoHandler.h"
#include "services/JVideoAds.h"

namespace game {
namespace {

using engine::GameObject;

// The configuration shipped with the game, used whenever the house-ad server cannot be asked.
// Read as every data file is: a FIFO or a link to /dev/zero in its place cannot hold up or end
// the start; the size limit is the one a server's reply has.
std::string DefaultConfiguration() {
  constexpr size_t kMaxBytes = 64 * 1024;
  const std::string path = ContentPath("houseads/default.txt");
  std::string line;
  engine::SmallFileError error;
  if (!engine::ReadSmallFile(path, kMaxBytes, line, error)) {
    engine::Log::Line("house-ad configuration: cannot read the default " + path +
                      (error.what.empty() ? "" : ": " + error.what));
    // A failed read is logged but does not stop the build: defaultServerData is then an empty
    // string.
    return {};
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // Only line breaks at the very end are gone: "a\nb\r\n" gives "a\nb".
  return line;
}

// The active state is set before the caller adds a component, so with false the component joins an
// object that is already inactive.
GameObject* Child(GameObject* parent, const char* name, bool active = true) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetActive(active);
  return o;
}

}  // namespace

GameObject* BuildServices() {
  GameObject* root = GameObject::Create("adsParents");
  engine::DontDestroyOnLoad(root);
  root->AddComponent<AdNetworkOwner>();
  Child(root, "JAllCalls")->AddComponent<JAllCalls>();
  Child(root, "AdsDataHelper")->AddComponent<AdsDataHelper>();
  auto* ads = Child(root, "JAdController")->AddComponent<JAdController>();
  // Filled in after AddComponent returns, so code that runs inside that call cannot see it yet.
  ads->defaultServerData = DefaultConfiguration();

  GameObject* display = Child(root, "JAdsHandler");
  auto* handler = display->AddComponent<JAdsHandler>();
  BuildHouseAdScreens(display);

  GameObject* networks = Child(root, "AdsParent", false);  // on once the orchestrator started
  networks->AddComponent<JGoogleAds>();
  networks->AddComponent<JVideoAds>();
  networks->AddComponent<JRewardVideoHandler>();
  handler->adsParent = networks;
  handler->gameServices = Child(root, "JGameServices", false);
  handler->gameServices->AddComponent<JGameServices>();
  handler->notifcation = Child(root, "JNotification", false);
  handler->notifcation->AddComponent<JNotification>();
  handler->analyticsManager = Child(root, "JAnalyticsManager");
  handler->analyticsManager->AddComponent<JAnalyticsManager>();
  Child(root, "JFacebook")->AddComponent<JFacebook>();
  return root;
}

GameObject* EnsureServices() {
  engine::Engine* e = engine::Engine::current();
  // The null test on e must stay ahead of Find, which is called through it. Without an engine the
  // result is null too, although nothing has been built.
  if (JAllCalls::instance || !e || e->Find("adsParents")) return nullptr;
  return BuildServices();
}

}  // namespace game
