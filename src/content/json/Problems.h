#pragma once
// Collects the problems found in one data file. Each line reads "FILE: FIELD: what was
// expected", so a player or a level designer can go straight to the broken field. Lines are
// kept printable (see PrintableText): they reach the terminal, the log, the screen and reports.
#include <string>
#include <vector>

#include "engine/platform/PrintableText.h"

namespace game {

class Problems {
 public:
  explicit Problems(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  void Add(const std::string& field, const std::string& message) {
    Keep(file_ + ": " + (field.empty() ? "(top level)" : field) + ": " + message);
  }
  // A problem with a position in the text (syntax errors).
  void AddAt(int line, int column, const std::string& message) {
    Keep(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
  }
  // A problem with the file as a whole (missing, unreadable).
  void AddFile(const std::string& message) { Keep(file_ + ": " + message); }

  bool empty() const { return lines_.empty(); }
  size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void Keep(const std::string& line) { lines_.push_back(engine::PrintableText(line)); }

  std::string file_;
  std::vector<std::string> lines_;
};

}  // namespace game
