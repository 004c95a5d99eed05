/*
 * Gives tests a way to check hook order: a Recorder appends "id.Hook" to a Journal as each hook
 * runs, and the test then searches, counts or compares the lines. Several recorders can share one
 * journal, which must outlive them.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& who, const std::string& what) { lines.push_back(who + "." + what); }
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

class Recorder : public engine::Component {
 public:
  Recorder(Journal& j, std::string who) : journal(j), id(std::move(who)) {}
  Journal& journal;
  std::string id;
  // Off by default, so the per-frame hooks stay silent and a test can compare the whole journal
  // without counting frames.
  bool logFrames = false;
  void Awake() override { journal.Add(id, "Awake"); }
  void OnEnable() override { journal.Add(id, "OnEnable"); }
  void Start() override { journal.Add(id, "Start"); }
  void Update() override {
    if (logFrames) journal.Add(id, "Update");
  }
  void FixedUpdate() override {
    if (logFrames) journal.Add(id, "FixedUpdate");
  }
  void LateUpdate() override {
    if (logFrames) journal.Add(id, "LateUpdate");
  }
  void OnDisable() override { journal.Add(id, "OnDisable"); }
  void OnDestroy() override { journal.Add(id, "OnDestroy"); }
  void Ping() { journal.Add(id, "Ping"); }
  // Lists Ping by name, which is how SendMessage and Invoke reach it from a string.
  ENGINE_NAMED_METHODS(Recorder, ENGINE_NAMED(Recorder, Ping))
};

}  // namespace enginetest
