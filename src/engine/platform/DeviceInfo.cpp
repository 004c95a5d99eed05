/*
 * Describes the machine from uname and the DMI files under /sys, and names the installation by a
 * random id. Sources that cannot be read yield a fallback text instead of an error. The id is made
 * once and then read back from the preferences.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/prefs/Prefs.h"

#ifndef ZELMORVANE_VERSION
#define ZELMORVANE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

constexpr const char* kDeviceIdKey = "engine.deviceId";

// A file that cannot be opened gives an empty string, which deviceModel takes as "not known".
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// Each 32-bit word becomes eight hex digits, highest first and with leading zeros kept, so the id
// always has 32 characters: 0x1f gives "0000001f".
std::string NewId() {
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {  // 128 bits
    const uint32_t word = entropy();
    for (int shift = 28; shift >= 0; shift -= 4) id += kHex[(word >> shift) & 0xf];
  }
  return id;
}

}  // namespace

std::string DeviceInfo::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string DeviceInfo::appVersion() { return ZELMORVANE_VERSION; }

std::string DeviceInfo::deviceModel() {
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // The product decides: a vendor without a product is not used, and the machine type answers
  // instead.
  if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
  utsname u{};
  return uname(&u) == 0 ? std::string(u.machine) : "Unknown";
}

std::string DeviceInfo::deviceUniqueIdentifier() {
  std::string id = Prefs::GetString(kDeviceIdKey);
  if (id.empty()) {
    id = NewId();
    Prefs::SetString(kDeviceIdKey, id);
  }
  return id;
}

}  // namespace engine
