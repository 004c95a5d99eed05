#include "content/menu/MenuBackdrop.h"

#include "content/menu/Cruise.h"
#include "content/menu/MenuBoxes.h"
#include "content/menu/Turntable.h"
#include "content/vehicles/CarBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "frontend/CameraFlight.h"
#include "progress/GameData.h"

namespace game::menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Viewpoints of the menu camera, all looking at the turntable at the origin.
struct View {
  Vec3 from, at;
  Vec3 Euler() const { return engine::EulerAngles(engine::LookRotation(at - from)); }
};
const View kIntro{{-15, 9, -20}, {0, 0.5f, 0}};
const View kMenu{{3.2f, 2.6f, -9.6f}, {3.9f, 0.8f, 0}};  // car on the left, panels right
const View kApproach{{-2.5f, 2.8f, -9.5f}, {0, 0.6f, 0}};
const View kGarage{{0, 2.5f, -8.6f}, {0, 0.2f, 0}};  // car centred above the shop strip

// Vehicle n of the data file, or the standard car when the file is broken.
VehicleData Vehicle(int n) {
  const VehicleList* list = ShippedVehicles();
  const VehicleData* found = list ? list->Find(n) : nullptr;
  return found ? *found : StandardCar(n);
}

// Vehicle n of the twelve for the i-th parked car.
int ParkedVehicle(int i) { return i % kVehicleCount + 1; }

void BuildCarPark(GameObject* root) {
  AddBox(root, "Ground", {0, -0.1f, 0}, {90, 0.2f, 90}, Color::FromBytes(78, 82, 90));
  AddBox(root, "Showroom", {0, 5, 20}, {80, 10, 2}, Color::FromBytes(215, 205, 185));
  for (int i = 0; i < 11; ++i)
    AddBox(root, "Window", {-35.0f + 7.0f * static_cast<float>(i), 4.5f, 18.95f}, {5, 5, 0.1f},
           Color::FromBytes(90, 130, 170));
  // Neighbouring blocks on the right close the car park.
  AddBox(root, "Block", {30, 7, 2}, {10, 14, 30}, Color::FromBytes(170, 150, 140));
  AddBox(root, "Block", {22, 3, -14}, {14, 6, 8}, Color::FromBytes(150, 160, 175));
  // The showroom's sign: a lit panel in a pale frame, mounted on the wall above the windows.
  AddBox(root, "SignFrame", {0, 8.6f, 18.92f}, {14.6f, 2.2f, 0.16f},
         Color::FromBytes(235, 235, 228));
  AddBox(root, "Sign", {0, 8.6f, 18.84f}, {14, 1.6f, 0.1f}, Color::FromBytes(30, 80, 200), true);

  // Two rows of bays with parked cars, in front of the showroom and along the left.
  for (int i = 0; i < 9; ++i) {
    const float x = -14.0f + 3.5f * static_cast<float>(i);
    AddBox(root, "BayLine", {x - 1.75f, 0.01f, 12}, {0.12f, 0.02f, 5.5f}, Color::white);
    if (i % 3 == 1) continue;  // a few empty bays
    GameObject* parked = BuildCarModel(root, "Parked", Vehicle(ParkedVehicle(i)));
    parked->transform().SetLocalPosition({x, 0, 12});
    parked->transform().SetLocalEulerAngles({0, i % 2 ? 180.0f : 0.0f, 0});
  }
  for (int i = 0; i < 4; ++i) {
    const float z = -4.5f + 3.5f * static_cast<float>(i);  // the last clear of the passing lane
    AddBox(root, "BayLine", {-13, 0.01f, z - 1.75f}, {5.5f, 0.02f, 0.12f}, Color::white);
    GameObject* parked = BuildCarModel(root, "Parked", Vehicle(ParkedVehicle(i + 5)));
    parked->transform().SetLocalPosition({-13, 0, z});
    parked->transform().SetLocalEulerAngles({0, 90, 0});
  }
  // A car passes slowly along the front of the showroom, left to right, in the lane between
  // the left row's last car and the front row, and turns back before the block on the right.
  GameObject* passing = BuildCarModel(root, "Passing", Vehicle(7));
  passing->transform().SetLocalEulerAngles({0, 90, 0});
  auto* cruise = passing->AddComponent<Cruise>();
  cruise->start = {-30, 0, 8.35f};
  cruise->length = 51;
  for (float x : {-9.0f, 12.0f}) {
    AddBox(root, "LampPost", {x, 3, 6}, {0.18f, 6, 0.18f}, Color::FromBytes(60, 60, 66));
    AddBox(root, "Lamp", {x, 6.1f, 6}, {0.9f, 0.25f, 0.5f}, Color::FromBytes(255, 240, 200), true);
  }
}

Backdrop BuildTurntable(GameObject* root) {
  Backdrop b;
  AddBox(root, "Plinth", {0, 0.06f, 0}, {7, 0.12f, 7}, Color::FromBytes(40, 40, 48));
  GameObject* stage = GameObject::Create("DisplayCars", root);
  stage->transform().SetLocalPosition({0, 0.21f, 0});
  stage->transform().SetLocalEulerAngles({0, 215, 0});
  stage->AddComponent<Turntable>();
  AddBox(stage, "Turntable", {0, -0.05f, 0}, {6.2f, 0.1f, 6.2f}, Color::FromBytes(105, 110, 122));
  b.cars.push_back(nullptr);
  const int shown = GameData::GetVehicleNo();
  for (int n = 1; n <= kVehicleCount; ++n) {
    GameObject* car = BuildCarModel(stage, "Car" + std::to_string(n), Vehicle(n));
    car->SetActive(n == shown);
    b.cars.push_back(car);
  }
  // The garage viewpoint: the camera is parked under the same parent.
  GameObject* rig = GameObject::Create("GarageRig", root);
  b.garageCam = GameObject::Create("GarageCam", rig);
  b.garageCam->transform().SetLocalPosition(kGarage.from);
  b.garageCam->transform().SetLocalEulerAngles(kGarage.Euler());
  return b;
}

CameraFlight* BuildCamera(bool atMenuView) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->clearColor = Color::FromBytes(150, 195, 235);
  cam->AddComponent<engine::AudioListener>();
  const View& start = atMenuView ? kMenu : kIntro;
  cam->transform().SetPosition(start.from);
  cam->transform().SetEulerAngles(start.Euler());
  auto* flight = cam->AddComponent<CameraFlight>();
  flight->flights = {{"Menu", kMenu.from, kMenu.Euler(), 2.5f},
                     {"Garage", kApproach.from, kApproach.Euler(), 1.0f}};
  return flight;
}

}  // namespace

Backdrop BuildMenuBackdrop(bool atMenuView) {
  GameObject* root = GameObject::Create("Backdrop");
  BuildCarPark(root);
  Backdrop b = BuildTurntable(root);
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<engine::Light>()->intensity = 1.1f;
  sun->transform().SetEulerAngles({50, 30, 0});
  b.camAnim = BuildCamera(atMenuView);
  return b;
}

}  // namespace game::menu
