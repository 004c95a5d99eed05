/*
 * Fills the static service settings from JSON files. One table, Fields, ties each name a file may
 * use to the member it fills; reading, clearing and listing names all go through it. Load empties
 * everything, reads the shipped file and lays the chosen one over it. A field that is absent or
 * has the wrong form leaves its member as it was.
 */
#include "services/JAds.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"

namespace game {
namespace {

using Ids = std::array<std::string, 5>;
using Videos = std::array<std::string, 6>;
using Achievements = std::array<std::string, 8>;
// The pointer's type decides which form the JSON must have: std::visit picks the Take overload by
// it, and ReadFile words its message by it. The three list types are distinct only because their
// lengths differ.
struct Field {
  const char* name;
  std::variant<std::string*, Ids*, Videos*, Achievements*> value;
};

// A new setting needs its member in JAds and a row here; without the row it can be neither read
// from a file nor cleared.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"termsOfUseUrl", &JAds::termsOfUseUrl},
      {"privacyPolicyUrl", &JAds::privacyPolicyUrl},
      {"imagePathUrl", &JAds::imagePathUrl},
      {"moreGameUrlAndroid", &JAds::moreGameUrlAndroid},
      {"moreGameUrlIOS", &JAds::moreGameUrlIOS},
      {"videoAndroidId", &JAds::videoAndroidId},
      {"videoIOSId", &JAds::videoIOSId},
      {"xmlUrlAndroid", &JAds::xmlUrlAndroid},
      {"googleAndroidAppId", &JAds::googleAndroidAppId},
      {"googleAndroidInterestitialId", &JAds::googleAndroidInterestitialId},
      {"googleAndroidRewardedVideoId", &JAds::googleAndroidRewardedVideoId},
      {"googleAndroidvideoId", &JAds::googleAndroidvideoId},
      {"googleAndroidBannerId", &JAds::googleAndroidBannerId},
      {"youTubeSubUrl", &JAds::youTubeSubUrl},
      {"facebookPage", &JAds::facebookPage},
      {"youTubeVideoUrl", &JAds::youTubeVideoUrl},
      {"appId", &JAds::appId},
      {"packageId", &JAds::packageId},
      {"googleLeaderBoardAndroidID", &JAds::googleLeaderBoardAndroidID},
      {"googleAchievementIDs", &JAds::googleAchievementIDs},
      {"iOSLeaderBoardAndroidID", &JAds::iOSLeaderBoardAndroidID},
      {"iOSAchievementIDs", &JAds::iOSAchievementIDs},
      {"googleIOSAppId", &JAds::googleIOSAppId},
      {"googleIOSBannerId", &JAds::googleIOSBannerId},
      {"googleIOSInterestitialId", &JAds::googleIOSInterestitialId},
      {"googleIOSRewardedVideoId", &JAds::googleIOSRewardedVideoId},
      {"googleIOSInterestitialVideoId", &JAds::googleIOSInterestitialVideoId},
  };
  return fields;
}

void Problem(const std::string& path, const std::string& what) {
  engine::Log::Line("services settings " + path + ": " + what);
}

// False (and nothing changed) when the value has the wrong form.
bool Take(const nlohmann::json& value, std::string* into) {
  if (!value.is_string()) return false;
  *into = value.get<std::string>();
  return true;
}

template <size_t N>
bool Take(const nlohmann::json& value, std::array<std::string, N>* into) {
  // The length must match exactly, and all items are checked before the first is copied: ["a",
  // "b", 3, "d", "e"] for a list of five changes nothing instead of replacing two ids.
  if (!value.is_array() || value.size() != into->size()) return false;
  for (const auto& id : value)
    if (!id.is_string()) return false;
  for (size_t i = 0; i < into->size(); ++i) (*into)[i] = value[i].get<std::string>();
  return true;
}

const Field* FindField(const std::string& name) {
  for (const Field& f : Fields())
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace

bool JAds::ReadFile(const std::string& path) {
  std::string text;
  engine::SmallFileError error;
  constexpr size_t kMaxBytes = 1024 * 1024;  // a few hundred bytes are settings enough
  if (!engine::ReadSmallFile(path, kMaxBytes, text, error)) {
    Problem(path, error.missing ? "cannot be read; the shipped values stay"
                                : error.what + "; the shipped values stay");
    return false;
  }
  std::string why;
  const nlohmann::json doc = engine::ParseJsonText(text, why);
  // A list or a bare number is valid JSON but holds no named fields; when why is empty, the
  // message says so in general terms.
  if (!doc.is_object()) {
    Problem(path, (why.empty() ? "is not a JSON object" : why) + "; the shipped values stay");
    return false;
  }
  // One bad field does not stop the file: the rest is still read, and this only remembers that
  // something was reported.
  bool clean = true;
  for (const auto& item : doc.items()) {
    // Named, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    const std::string& name = item.key();
    const nlohmann::json& value = item.value();
    const Field* field = FindField(name);
    if (!field) {
      Problem(path, "unknown field \"" + name + "\" ignored");
      clean = false;
      continue;
    }
    const bool taken = std::visit([&](auto* into) { return Take(value, into); }, field->value);
    if (!taken) {
      const char* form = std::holds_alternative<Ids*>(field->value)      ? "a list of five texts"
                         : std::holds_alternative<Videos*>(field->value) ? "a list of six texts"
                         : std::holds_alternative<Achievements*>(field->value)
                             ? "a list of eight texts"
                             : "a text";
      Problem(path, "field \"" + name + "\" must be " + form + "; the shipped value stays");
      clean = false;
    }
  }
  return clean;
}

bool JAds::Load(const std::string& shippedPath, const std::string& chosenPath) {
  // Without this, a second Load would keep values of the first that neither file names.
  Clear();
  bool clean = ReadFile(shippedPath);
  // ReadFile stands first so that && cannot skip it: the chosen file is read even when the shipped
  // one had problems.
  if (!chosenPath.empty()) clean = ReadFile(chosenPath) && clean;
  return clean;
}

std::string JAds::ChosenPath(const std::string& option) {
  if (!option.empty()) return option;
  const char* env = std::getenv("ZELMORVANE_SERVICES");
  // getenv gives null for an unset variable, and a std::string must not be made from null.
  return env ? env : "";
}

void JAds::Clear() {
  // The empty value suits both forms: a text becomes "", a list keeps its length with every item
  // empty.
  for (const Field& f : Fields()) std::visit([](auto* into) { *into = {}; }, f.value);
}

std::vector<std::string> JAds::FieldNames() {
  std::vector<std::string> names;
  for (const Field& f : Fields()) names.push_back(f.name);
  return names;
}

}  // namespace game
