#pragma once
// Scenes by name. Content code registers a builder per scene ("Splash", "Menu", "InGame" …);
// LoadScene replaces the current scene at the end of the frame.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static const Builder* Get(const std::string& name);
  static std::vector<std::string> Names();

  // Loads at the end of the current frame; an unknown name is reported and ignored.
  static void LoadScene(const std::string& name);
  // The scenes in build order, for loading by build index; an index outside it is reported
  // and ignored.
  static void SetBuildOrder(std::vector<std::string> names);
  static void LoadScene(int buildIndex);
  static std::string GetActiveSceneName();
};

}  // namespace engine
