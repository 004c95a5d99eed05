#pragma once
// What the game may tell about the machine it runs on.
#include <string>

namespace engine {

class DeviceInfo {
 public:
  static std::string operatingSystem();  // e.g. "Linux 6.1.0 x86_64"
  static std::string appVersion();       // the build's version, e.g. "1.0.0"
  static std::string deviceModel();      // maker and product, or the machine type
  // A random id made on first use and kept in the preferences under "engine.deviceId".
  // It names this installation, not the hardware, and says nothing about the player.
  static std::string deviceUniqueIdentifier();
};

}  // namespace engine
