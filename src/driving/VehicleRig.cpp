/*
 * Build turns a car's four visible wheels into two jointed rigid bodies: a heavy one that carries
 * the wheel spheres and a box, and a light one that serves as the suspension. What it makes is
 * handed back through the car's fields. The steps depend on each other: the wheels need
 * physicsBody, the joint needs rbody, and the boxes take their size from the finished colRF
 * sphere.
 */
#include "driving/VehicleRig.h"

#include "driving/LevelHooks.h"
#include "driving/vehicleController.h"
#include "driving/wheel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

enum Corner { kLB, kLF, kRB, kRF };

// The wheel's mesh: on the wheel object itself or on its first descendant that has one.
const engine::Mesh* FindMesh(const GameObject* o) {
  if (const auto* r = o->GetComponent<engine::MeshRenderer>(); r && r->mesh())
    return r->mesh().get();
  for (const engine::Transform* child : o->transform().children())
    if (const engine::Mesh* m = FindMesh(child->gameObject())) return m;
  return nullptr;
}

// The hook is optional: with none set the body gets no detector and the build goes on.
void AttachHitDetector(GameObject* body) {
  if (LevelHooks::attachHitDetector) LevelHooks::attachHitDetector(body);
}

void PlaceLike(GameObject* o, const GameObject* like) {
  o->transform().SetPositionAndRotation(like->transform().position(), like->transform().rotation());
}

}  // namespace

bool VehicleRig::Build(vehicleController& car) {
  GameObject* carObj = car.gameObject();
  GameObject* lb = car.wheelLeftBack;
  GameObject* lf = car.wheelLeftFront;
  GameObject* rb = car.wheelRightBack;
  GameObject* rf = car.wheelRightFront;
  // Tested before anything is created, so a refused car is left without a half-built rig.
  if (!lb || !lf || !rb || !rf) {
    engine::Log::Line("car " + carObj->name() + " lacks a wheel and gets no physics");
    return false;
  }
  const std::string& n = carObj->name();
  // Parented before the car's origin is moved below, so the visible body travels with it.
  if (car.vehicleBody) car.vehicleBody->SetParent(carObj);

  car.physicsBody = GameObject::Create(n + " physics");
  AttachHitDetector(car.physicsBody);
  // The mean of the four wheel origins becomes the origin of the rig; the box centres and centres
  // of mass are later given relative to it.
  const Vec3 centre = (lb->transform().position() + lf->transform().position() +
                       rb->transform().position() + rf->transform().position()) /
                      4.0f;
  car.physicsBody->transform().SetPositionAndRotation(centre, carObj->transform().rotation());
  carObj->transform().SetPosition(centre);

  car.wheels = GameObject::Create(n + " wheels");
  PlaceLike(car.wheels, car.physicsBody);

  car.rbody = car.physicsBody->AddComponent<engine::Rigidbody>();
  car.rbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  car.rbody->SetMass(100);
  car.rbody->SetAngularDrag(5);

  BuildWheel(car, lb, "colLB", kLB);
  BuildWheel(car, lf, "colLF", kLF);
  BuildWheel(car, rb, "colRB", kRB);
  BuildWheel(car, rf, "colRF", kRF);
  BuildSuspension(car);
  BuildBodyColliders(car);
  return true;
}

void VehicleRig::BuildWheel(vehicleController& car, GameObject* visible, const std::string& name,
                            int corner) {
  const engine::Mesh* mesh = FindMesh(visible);
  // Without a mesh this is skipped, and the radius below is worked out from whatever boundSize
  // already holds.
  if (mesh) car.getDiameter(*mesh);
  GameObject* col = GameObject::Create(name);
  auto* sphere = col->AddComponent<engine::SphereCollider>();
  const engine::Transform& v = visible->transform();
  const bool hasChild = v.childCount() > 0;
  const float scaleY = (hasChild ? v.GetChild(0)->lossyScale() : v.lossyScale()).y;
  // Half the size times the height scale: a boundSize of 0.7 at scale 1 gives a radius of 0.35.
  sphere->SetRadius(car.boundSize * 0.5f * scaleY);
  Vec3 at = v.position();
  if (!hasChild && mesh) at += mesh->bounds.center;  // a world offset, unrotated
  col->transform().SetPosition(at);
  sphere->SetMaterial(car.tirePhysicsMat);
  sphere->SetCenter({0, 0, 0});
  // The sphere gets no Rigidbody of its own: as a child of physicsBody it collides on behalf of
  // that body.
  col->SetParent(car.physicsBody);

  auto* w = col->AddComponent<wheel>();
  w->vehicleObj = car.gameObject();
  w->wheelObj = visible;
  w->wheelLB = corner == kLB;
  w->wheelLF = corner == kLF;
  w->wheelRB = corner == kRB;
  w->wheelRF = corner == kRF;
  w->wheelHangDistance = car.wheelHangDistance;
  w->tireTrailWidth = car.tireTrailWidth;
  (corner == kLB   ? car.colLB
   : corner == kLF ? car.colLF
   : corner == kRB ? car.colRB
                   : car.colRF) = col;

  // Back wheels do not steer, so they hang directly under the wheels object; front wheels go on to
  // get a steering pivot.
  if (corner == kLB || corner == kRB) {
    visible->SetParent(car.wheels);
    return;
  }
  GameObject* turn = GameObject::Create(corner == kLF ? "turnLF" : "turnRF", car.wheels);
  // The pivot stands at the wheel but takes the rotation of the wheels object, so steering turns
  // about the car's axes however the wheel's own model is rotated.
  turn->transform().SetPositionAndRotation(v.position(), car.wheels->transform().rotation());
  visible->SetParent(turn);
  w->frontTire = true;
  w->turnObj = turn;
  (corner == kLF ? car.turnLF : car.turnRF) = turn;
}

void VehicleRig::BuildSuspension(vehicleController& car) {
  car.suspensionBody = GameObject::Create(car.gameObject()->name() + " suspension");
  // Both bodies start in the same pose, so the joint begins with no offset between them.
  PlaceLike(car.suspensionBody, car.physicsBody);
  AttachHitDetector(car.suspensionBody);
  car.jbody = car.suspensionBody->AddComponent<engine::Rigidbody>();
  car.jbody->SetUseGravity(false);
  car.jbody->SetMass(10);
  car.jbody->SetDrag(1);
  car.jbody->SetAngularDrag(2);
  car.jbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);

  auto* joint = car.suspensionBody->AddComponent<engine::CharacterJoint>();
  joint->connectedBody = car.rbody;
  joint->axis = {1, 0, 0};
  joint->swingAxis = {1, 0, 0};
  joint->enablePreprocessing = false;
  joint->enableProjection = true;
  // The standard tension of 15 gives a spring of 6000. With a spring set the limits are soft: the
  // body may lean past them and is pushed back.
  const engine::SoftJointLimitSpring spring{car.suspensionTension * 400, 0.4f};
  joint->twistLimitSpring = spring;
  joint->swingLimitSpring = spring;
  // Despite the name, these serve as joint angle limits, not distances. The standard {0.4, 0, 0.4}
  // gives a twist from -0.4 to 0.4, a first swing of 0 and a second of 0.4.
  const Vec3 l = car.suspensionLengths;
  joint->lowTwistLimit = {-l.x, 1, 0};
  joint->highTwistLimit = {l.x, 1, 0};
  joint->swing1Limit = {l.y * 0.1f, 1, 0};
  joint->swing2Limit = {l.z, 1, 0};
}

void VehicleRig::BuildBodyColliders(vehicleController& car) {
  // Read without a null check: BuildWheel must have made colRF first.
  const float r = car.colRF->GetComponent<engine::SphereCollider>()->radius();
  const Vec3 lf = car.wheelLeftFront->transform().position();
  const float dF = glm::distance(lf, car.wheelRightFront->transform().position());
  const float dS = glm::distance(lf, car.wheelLeftBack->transform().position());
  const Vec3 boxCentre{0, r, 0};

  car.colSuspension = GameObject::Create("colSuspension", car.suspensionBody);
  auto* suspensionBox = car.colSuspension->AddComponent<engine::BoxCollider>();
  // With front wheels 1.6 apart, axles 2.6 apart and r 0.35, this box is 1.25 wide, 0.175 high and
  // 3.3 long. The body's box below differs only in length, 2.6, so the suspension's reaches one
  // radius further at each end.
  suspensionBox->SetSize({dF - r, r * 0.5f, dS + 2 * r});
  suspensionBox->SetCenter(boxCentre);
  suspensionBox->SetMaterial(car.bodyPhysicsMat);

  // The light body's centre of mass lies at 1.5 r and the heavy one's at 0.5 r above the origin;
  // the low heavy mass helps the car stay upright.
  car.jbody->SetCenterOfMass(boxCentre + Vec3{0, r * 0.5f, 0});
  car.rbody->SetCenterOfMass(boxCentre + Vec3{0, -r * 0.5f, 0});
  car.defaultCOG = car.rbody->centerOfMass();

  car.colBody = GameObject::Create("colBody", car.physicsBody);
  auto* bodyBox = car.colBody->AddComponent<engine::BoxCollider>();
  bodyBox->SetSize({dF - r, r * 0.5f, dS});
  bodyBox->SetCenter(boxCentre);
  bodyBox->SetMaterial(car.bodyPhysicsMat);
}

}  // namespace game
