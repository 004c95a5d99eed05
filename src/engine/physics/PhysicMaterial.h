#pragma once
// How two surfaces rub and bounce. When two colliders touch, their frictions and their
// bouncinesses are each combined by the stronger of the two combine rules
// (Maximum > Multiply > Minimum > Average); two Average materials give the mean.
#include <string>

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  std::string name = "Material";
  float dynamicFriction = 0.6f;  // the friction of sliding contacts
  float staticFriction = 0.6f;   // kept for scenes; the solver uses one coefficient
  float bounciness = 0;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    const PhysicMaterialCombine mode = ma > mb ? ma : mb;
    switch (mode) {
      case PhysicMaterialCombine::Minimum:
        return a < b ? a : b;
      case PhysicMaterialCombine::Multiply:
        return a * b;
      case PhysicMaterialCombine::Maximum:
        return a > b ? a : b;
      case PhysicMaterialCombine::Average:
        break;
    }
    return (a + b) * 0.5f;
  }
  static float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b) {
    return Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
  }
  static float CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    return Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  }
};

}  // namespace engine
