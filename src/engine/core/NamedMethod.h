#pragma once
// Calls by name: each component class lists the methods that tween completions, delayed
// calls and SendMessage may reach by name. An unknown name is simply not found.
#include <span>
#include <string_view>

namespace engine {

class Component;

struct NamedMethod {
  std::string_view name;
  void (*call)(Component&);
};

template <class T, void (T::*Method)()>
void CallMember(Component& c) {
  (static_cast<T&>(c).*Method)();
}

using NamedMethods = std::span<const NamedMethod>;

}  // namespace engine

// One entry of a component's table: ENGINE_NAMED(GearManager, FromBtnToR).
#define ENGINE_NAMED(Class, Method) \
  ::engine::NamedMethod { #Method, &::engine::CallMember < Class, &Class::Method> }

// Declares the table inside a component class:
//   ENGINE_NAMED_METHODS(GearManager, ENGINE_NAMED(GearManager, FromBtnToR), ...)
#define ENGINE_NAMED_METHODS(Class, ...)                        \
  ::engine::NamedMethods namedMethods() const override {        \
    static const ::engine::NamedMethod table[] = {__VA_ARGS__}; \
    return table;                                               \
  }
