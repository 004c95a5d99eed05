/*
 * Reads the /proc/self/exe link and returns its parent folder, or an empty string on error.
 */
#include "engine/platform/ExecutableDir.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string ExecutableDir() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path().string();
}

}  // namespace engine
