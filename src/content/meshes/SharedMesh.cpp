/*
 * Keeps built meshes in one process-wide map and hands out shared pointers to them. One mutex
 * guards lookups, inserts and the count. Nothing is removed, so a mesh lives at least as long as
 * the store.
 */
#include "content/meshes/SharedMesh.h"

#include <map>
#include <mutex>

#include "engine/platform/StdCompat.h"

namespace game {

namespace {

struct Store {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
};

Store& TheStore() {
  static Store store;
  return store;
}

// The parameters' exact bits: 0.75 and 0.7500001 are different meshes.
std::string KeyOf(std::string_view kind, std::initializer_list<float> params) {
  // A cone of 0.75 with 16 segments becomes Cone:1061158912:1098907648.
  std::string key(kind);
  for (float p : params) key += ':' + std::to_string(std::bit_cast<uint32_t>(p));
  return key;
}

}  // namespace

std::shared_ptr<engine::Mesh> SharedMesh::Get(std::string_view kind,
                                              std::initializer_list<float> params,
                                              const Builder& build) {
  Store& store = TheStore();
  const std::string key = KeyOf(kind, params);
  std::lock_guard guard(store.lock);
  auto it = store.meshes.find(key);
  // Built under the lock, so two threads cannot build the same key twice; build must not call Get
  // itself, as the mutex is not recursive.
  if (it == store.meshes.end()) it = store.meshes.emplace(key, build()).first;
  return it->second;
}

int SharedMesh::count() {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  return static_cast<int>(store.meshes.size());
}

}  // namespace game
