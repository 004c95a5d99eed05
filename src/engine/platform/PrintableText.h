#pragma once
// Text from outside the game (data files, replies, file names) made safe to print: invalid
// UTF-8 becomes U+FFFD and control characters (including line breaks and the C1 range) become
// '?', so such text can neither garble a terminal nor forge log lines, and always fits in JSON.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text);
// Cuts `text` to at most `maxBytes` without splitting a UTF-8 character.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes);

}  // namespace engine
