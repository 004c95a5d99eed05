#pragma once
// House-ad picture addresses: the picture base address of the settings followed by a file
// name that the house-ad server chose (a game id, a suffix, ".jpg"). The server is outside
// our hands, so a name that could leave the picture folder or change what is fetched — a
// "/", "\", "..", a scheme, a query, an escape or a control character — is refused.
#include <optional>
#include <string>
#include <string_view>

namespace game {

bool IsSafePictureName(std::string_view name);

// base + name, or nothing (with a log line) when the name is refused or the base address is
// not http or https.
std::optional<std::string> PictureAddress(std::string_view base, std::string_view name);

}  // namespace game
