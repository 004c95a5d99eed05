#pragma once
// The outcome of loading a data file: the value, or every problem found, each one line that
// names the file, the field and what was expected.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

template <class T>
class Result {
 public:
  static Result Ok(T value) {
    Result r;
    r.value_ = std::move(value);
    return r;
  }
  static Result Fail(std::vector<std::string> problems) {
    Result r;
    r.problems_ = std::move(problems);
    if (r.problems_.empty()) r.problems_.push_back("unknown problem");
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::vector<std::string>& problems() const { return problems_; }
  // All problems, one per line.
  std::string error() const {
    std::string text;
    for (const auto& p : problems_) text += (text.empty() ? "" : "\n") + p;
    return text;
  }

 private:
  Result() = default;
  std::optional<T> value_;
  std::vector<std::string> problems_;
};

}  // namespace game
