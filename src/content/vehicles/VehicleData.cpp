/*
 * Reads the vehicles file into a VehicleList, or into a list of problems when something is wrong.
 * FromDocument has the Read functions take each vehicle apart with range limits, and then
 * CheckVehicles compares the vehicles with each other and with the room the levels give. A single
 * Problems object passes through all the steps, so one load can report several mistakes, and any
 * of them rejects the whole list. ShippedVehicles keeps the outcome of the first load for the rest
 * of the program.
 */
#include "content/vehicles/VehicleData.h"

#include <cmath>
#include <set>

#include "content/ContentDir.h"
#include "content/json/JsonFile.h"
#include "content/json/ObjectReader.h"
#include "content/level/LevelChecks.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

using engine::Color;

// Counts from 0 like the JSON array, so vehicle number 3 is reported as vehicles[2].
std::string Index(size_t i) { return "vehicles[" + std::to_string(i) + "]"; }

VehicleBody ReadBody(ObjectReader r) {
  VehicleBody b;
  // The choice's index becomes the enum value, which works because kBodyShapeNames is in the order
  // of BodyShape.
  b.shape = static_cast<BodyShape>(r.Choice("shape", kBodyShapeNames));
  b.size = r.Vec3("size", 0.5f, 8);
  b.colour = r.Colour("colour");
  // The struct's own default is handed in as the fallback, so it is defined in one place; the
  // other optional fields do the same.
  b.trimColour = r.Colour("trimColour", b.trimColour);
  r.Finish();
  return b;
}

VehicleWheels ReadWheels(ObjectReader r) {
  VehicleWheels w;
  w.radius = r.Number("radius", 0.15f, 0.7f);
  w.width = r.Number("width", 0.1f, 0.6f);
  w.track = r.Number("track", 0.8f, 2.4f);
  w.wheelbase = r.Number("wheelbase", 1.2f, 5);
  // The last argument is the fallback: without an offset the axles are centred on the body.
  w.offset = r.Number("offset", -1, 1, 0);
  w.colour = r.Colour("colour", w.colour);
  r.Finish();
  return w;
}

PhysicMaterialData ReadMaterial(ObjectReader r) {
  PhysicMaterialData m;
  m.dynamicFriction = r.Number("dynamicFriction", 0, 5);
  m.staticFriction = r.Number("staticFriction", 0, 5);
  m.bounciness = r.Number("bounciness", 0, 1, 0);
  r.Finish();
  return m;
}

VehicleTuning ReadTuning(ObjectReader r) {
  VehicleTuning t;
  t.horsepower = r.Number("horsepower", 10, 2000);
  t.steering = r.Number("steering", 5, 300);
  t.tireGrip = r.Number("tireGrip", 5, 500);
  t.wheelHangDistance = r.Number("wheelHangDistance", 0, 5, t.wheelHangDistance);
  t.wheelTiltWithBody = r.Bool("wheelTiltWithBody", t.wheelTiltWithBody);
  // Asked for first, since this Vec3 call takes no fallback; when the key is absent the struct's
  // default stays.
  if (r.Has("suspensionLengths")) t.suspensionLengths = r.Vec3("suspensionLengths", 0, 45);
  t.suspensionTension = r.Number("suspensionTension", 0, 200, t.suspensionTension);
  t.tireTrailWidth = r.Number("tireTrailWidth", 0, 3, t.tireTrailWidth);
  t.autoCorrectRot = r.Bool("autoCorrectRot", t.autoCorrectRot);
  t.headsON = r.Bool("headsON", t.headsON);
  t.tirePhysicsMat = ReadMaterial(r.Object("tirePhysicsMat"));
  t.bodyPhysicsMat = ReadMaterial(r.Object("bodyPhysicsMat"));
  r.Finish();
  return t;
}

GarageStats ReadGarage(ObjectReader r) {
  GarageStats g;
  g.price = r.Integer("price", 0, 10'000'000);
  g.watchNTime = r.Integer("watchNTime", 0, 100);
  g.speed = r.Number("speed", 0, 1);
  g.brake = r.Number("brake", 0, 1);
  g.handling = r.Number("handling", 0, 1);
  g.topSpeed = r.Number("topSpeed", 1, 400);
  r.Finish();
  return g;
}

// The number is limited to the valid range here; whether it fits the vehicle's place in the list
// is left to CheckVehicles.
VehicleData ReadVehicle(ObjectReader& r) {
  VehicleData v;
  v.number = r.Integer("number", 1, kVehicleCount);
  v.name = r.Text("name", 40);
  v.body = ReadBody(r.Object("body"));
  v.wheels = ReadWheels(r.Object("wheels"));
  v.tuning = ReadTuning(r.Object("tuning"));
  v.garage = ReadGarage(r.Object("garage"));
  return v;
}

// Sums the differences of red, green and blue and ignores alpha. Two colours 0.04 apart in each
// channel are 0.12 apart, under the 0.15 that CheckVehicles asks for.
float ColourDistance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The list as a whole: twelve vehicles in order, each unlike the others, each with its
// wheels under its body and small enough for every bay of the game.
void CheckVehicles(const VehicleList& list, Problems& problems) {
  std::set<std::string> names;
  std::set<BodyShape> shapes;
  for (size_t i = 0; i < list.vehicles.size(); ++i) {
    const VehicleData& v = list.vehicles[i];
    const std::string at = Index(i);
    // Entry 0 must be number 1 and so on, which also rules out gaps and duplicates.
    if (v.number != static_cast<int>(i) + 1) {
      problems.Add(at + ".number", "expected " + std::to_string(i + 1) + " (vehicles in order)");
    }
    if (!names.insert(v.name).second) problems.Add(at + ".name", "another vehicle has it");
    // insert reports false for a value already in the set, so the later of two equal vehicles gets
    // the message.
    if (!shapes.insert(v.body.shape).second) {
      problems.Add(at + ".body.shape", "another vehicle has it");
    }
    // Looks at earlier vehicles alone, so each pair is compared once.
    for (size_t j = 0; j < i; ++j) {
      if (ColourDistance(v.body.colour, list.vehicles[j].body.colour) < 0.15f) {
        problems.Add(at + ".body.colour", "too close to the colour of " + Index(j));
      }
    }
    const VehicleWheels& w = v.wheels;
    // Measured to the middle of the tyre; its width is not counted. A track of 1.592 under a body
    // 1.8 wide passes with 0.796 against 0.9.
    if (w.track / 2 > v.body.size.x / 2) {
      problems.Add(at + ".wheels.track", "the wheels stick out of the body's width");
    }
    // The absolute offset covers whichever end the axles are shifted toward. With a wheelbase of
    // 2.688, no offset and a radius of 0.34, the tyre reaches 1.684, and a body 4.2 long allows
    // 2.1 + 0.2 = 2.3.
    if (w.wheelbase / 2 + std::abs(w.offset) + w.radius > v.body.size.z / 2 + 0.2f) {
      problems.Add(at + ".wheels.wheelbase", "the wheels stick out of the body's length");
    }
    if (2 * w.radius > v.body.size.y) {
      problems.Add(at + ".wheels.radius", "the wheels are taller than the body");
    }
    const engine::Vec2 room = v.PhysicalFootprint();
    if (room.x > kStartRoom.x || room.y > kStartRoom.y) {
      problems.Add(at + ".wheels", "the car needs more room than a level gives it (" +
                                       ObjectReader::FormatNumber(kStartRoom.x) + " x " +
                                       ObjectReader::FormatNumber(kStartRoom.y) + " m)");
    }
  }
}

Result<VehicleList> FromDocument(const std::optional<nlohmann::json>& document,
                                 Problems& problems) {
  // The reason for the missing document is already in `problems`, put there by the caller's read
  // or parse.
  if (!document) return Result<VehicleList>::Fail(problems.lines());
  VehicleList list;
  ObjectReader r(&*document, "", problems);
  r.Objects("vehicles", kVehicleCount, kVehicleCount, true,
            [&](ObjectReader& v) { list.vehicles.push_back(ReadVehicle(v)); });
  r.Finish();
  // The comparisons run only on values that were read without a problem, so one bad field does not
  // bring a string of misleading follow-up messages.
  if (problems.empty()) CheckVehicles(list, problems);
  if (!problems.empty()) return Result<VehicleList>::Fail(problems.lines());
  return Result<VehicleList>::Ok(std::move(list));
}

}  // namespace

// The pointer leads into the vector, so it is good only while the list lives and its vehicles are
// not added to or removed. An unknown number gives null.
const VehicleData* VehicleList::Find(int number) const {
  for (const auto& v : vehicles) {
    if (v.number == number) return &v;
  }
  return nullptr;
}

std::string VehiclesPath() { return ContentPath("vehicles.json"); }

Result<VehicleList> LoadVehicles(const std::string& path) {
  Problems problems(path);
  // The read finishes before FromDocument starts, so its problems are already in the shared
  // object.
  return FromDocument(JsonFile::Read(path, problems), problems);
}

Result<VehicleList> LoadVehicles() { return LoadVehicles(VehiclesPath()); }

// `name` takes the place of a path in the messages, as the text need not come from a file.
Result<VehicleList> ParseVehicles(const std::string& text, const std::string& name) {
  Problems problems(name);
  return FromDocument(JsonFile::Parse(text, problems), problems);
}

const VehicleList* ShippedVehicles() {
  // Runs on the first call and is kept even when it fails, so the file is not read again and its
  // problems are logged once. The returned pointer stays the same for every caller.
  static const std::optional<VehicleList> shipped = []() -> std::optional<VehicleList> {
    auto result = LoadVehicles();
    if (result) return std::move(result).value();
    for (const auto& line : result.problems()) engine::Log::Line(line);
    return std::nullopt;
  }();
  return shipped ? &*shipped : nullptr;
}

}  // namespace game
