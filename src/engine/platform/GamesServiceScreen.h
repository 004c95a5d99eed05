#pragma once
// The local games service's own screens, drawn over every scene like a phone's games overlay:
// the leaderboard (the best totals recorded on this machine, the player's own highlighted) and
// the achievements (each with its name, description and when it was unlocked). Opaque over a
// dimmed backdrop that takes the pointer; "Close" shuts it.
#include <string>
#include <vector>

#include "engine/ui/ScreenOverlay.h"

namespace engine {

class LocalGamesService;
class Text;

class GamesServiceScreen : public ScreenOverlay<GamesServiceScreen> {
 public:
  static constexpr const char* kObjectName = "GamesServiceCanvas";
  static constexpr int kSortingOrder = 950;  // over the game and its ads, under the toasts
  static constexpr int kRows = 10;

  void ShowLeaderboard(const LocalGamesService& service);
  void ShowAchievements(const LocalGamesService& service);
  void Close();

  bool isOpen() const;
  std::string title() const;
  // The texts of the visible rows, one string per row (tests read them).
  std::vector<std::string> rows() const;

 private:
  friend class ScreenOverlay<GamesServiceScreen>;
  struct Row {
    GameObject* root = nullptr;
    Text* left = nullptr;
    Text* middle = nullptr;
    Text* right = nullptr;
  };
  void Build();
  void Open(const std::string& title, const std::string& subtitle);
  void SetRow(int index, const std::string& left, const std::string& middle,
              const std::string& right, bool highlight);

  GameObject* panel_ = nullptr;
  Text* title_ = nullptr;
  Text* subtitle_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace engine
