#pragma once
// When each phase of the start (the store, the window, the drawing context, the first scene,
// the first frame …) ended, in milliseconds since the process started. A run's report holds
// them under "startupMs", so a slow start shows which phase it lost its time in.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StartupTimeline {
 public:
  // The phase that ends now. The first mark of a run fixes the process's age (the kernel's
  // clock of it); later marks add the steady clock's time since then.
  static void Mark(const std::string& phase);
  // Milliseconds since the process started on the marks' clock (fixing it if none was made).
  static double MsNow();
  // [{"phase": name, "ms": when}, …] in the order marked.
  static nlohmann::json ToJson();
  static void Clear();

 private:
  static std::vector<std::pair<std::string, double>>& Marks();
};

}  // namespace engine
