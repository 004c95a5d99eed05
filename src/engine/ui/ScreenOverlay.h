#pragma once
// The base of the engine's own screens that draw over every scene (the local ads, the games
// service's pages, the toasts): one of each per engine, on a canvas of its own that survives
// scene loads, made when first needed. T derives from ScreenOverlay<T> and gives its root
// object's name (kObjectName), its canvas's sorting order (kSortingOrder) and Build(), which
// makes its contents under that root.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class T>
class ScreenOverlay : public Component {
 public:
  // The current engine's one, or null when it has none yet.
  static T* Find() {
    if (!made_ || made_->gameObject()->destroyed()) return nullptr;
    return made_->gameObject()->engine() == Engine::current() ? made_ : nullptr;
  }

  // The current engine's one, made on first use.
  static T& Get() {
    if (T* found = Find()) return *found;
    GameObject* root = GameObject::Create(T::kObjectName);
    root->AddComponent<Canvas>()->SetSortingOrder(T::kSortingOrder);
    RectTransform::Ensure(*root);
    DontDestroyOnLoad(root);
    made_ = root->AddComponent<T>();
    made_->Build();
    return *made_;
  }

  ~ScreenOverlay() override { Forget(); }
  void OnDestroy() override { Forget(); }

 private:
  void Forget() {
    if (made_ == this) made_ = nullptr;
  }

  static inline T* made_ = nullptr;
};

}  // namespace engine
