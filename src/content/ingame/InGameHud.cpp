// The in-level controls: timer, direction arrow, pause and camera buttons, parking gauge,
// the two steering wheels, the pedals of both layouts, the gear selector and the first
// level's pointing hands.
#include "content/ingame/DashboardNeedles.h"
#include "content/ingame/InGameUi.h"
#include "content/ingame/RunCounters.h"
#include "content/ingame/UiPictures.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/Icons.h"
#include "content/ui/UiKit.h"
#include "driving/vehicleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "level/AxisTouchButton.h"
#include "level/GameManager.h"
#include "level/PedalLook.h"

namespace game {

using namespace ui;
using engine::GameObject;

namespace {

// A pedal: its picture (at rest and pushed down), the axis it writes while held, a button, and
// the sound hooks. The right mouse button holds the accelerator too.
GameObject* Pedal(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                  bool accelerator, GameManager& gm) {
  const Vec2 size = accelerator ? Vec2{110, 190} : Vec2{150, 120};
  engine::Image* picture =
      Box(parent, name, anchor, offset, size, Color::white, PedalPicture(accelerator));
  GameObject* o = picture->gameObject();
  auto* axis = o->AddComponent<AxisTouchButton>();
  axis->axisName = "Vertical";
  // Both pedals write the same axis with opposite signs, so accelerating is +1 and braking -1.
  axis->axisValue = accelerator ? 1.0f : -1.0f;
  if (accelerator) {
    axis->mouseButton = 1;
    // The accelerator reports both the press and the release, since the manager has a call for
    // each.
    axis->onHeld = [&gm](bool down) { down ? gm.Accelerat() : gm.OnReleaseAccel(); };
  } else {
    // Only the press is reported; letting go of the brake makes no call to the manager.
    axis->onHeld = [&gm](bool down) {
      if (down) gm.OnBrake();
    };
  }
  o->AddComponent<engine::Button>();
  auto* look = o->AddComponent<PedalLook>();
  // Both looks are fetched here, so PedalLook only has to swap between them.
  look->up = PedalPicture(accelerator, false);
  look->down = PedalPicture(accelerator, true);
  return o;
}

// A hint that starts hidden. It takes no pointer, because it overlaps the gear button it points at
// and would otherwise swallow presses there.
GameObject* Hand(GameObject* parent, const std::string& name, Vec2 offset) {
  engine::Image* hand = Box(parent, name, kCentre, offset, {70, 70}, Color::white, HandPicture());
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// Stands 340 from the right, just past the right wheel, which reaches 330, and the right brake
// pedal, which reaches 320. The returned struct carries the objects BuildDrivingControls needs;
// the two hands go straight to the manager.
GearControls GearSelector(GameObject* hud, GameManager& gm) {
  GearControls g;
  // Between the pedals and the wheel of either layout, clear of the car in the middle.
  engine::Image* back =
      Box(hud, "GearSelector", kBottomRight, {-340, 24}, {150, 280}, colors::panel.WithAlpha(0.9f));
  gm.InGameContent.push_back(back);
  g.holder = back->gameObject();
  Box(g.holder, "Gate", kCentre, {-25, 0}, {14, 200}, Color::FromBytes(20, 20, 20));
  // Each entry pairs a height on the gate with the address of the field of `g` to fill, so the
  // loop below stores every marker in its place. A new position needs a field in GearControls and
  // an entry here.
  const struct {
    const char* name;
    float y;
    GameObject** point;
  } gates[] = {
      {"P", 95, &g.pointP}, {"D", 35, &g.pointD}, {"Btw", -15, &g.pointBtw}, {"R", -80, &g.pointR}};
  // The markers are elements without a picture; only their positions matter, and they share the
  // gate's x of -25 so the knob stays on its line.
  for (const auto& gate : gates)
    *gate.point =
        Element(g.holder, std::string("point") + gate.name, kCentre, {-25, gate.y}, {1, 1});
  engine::Image* knob =
      Box(g.holder, "Knob", kCentre, {-25, 35}, {46, 46}, colors::gold, CirclePicture());
  // The knob is a display only: the gear is chosen with the buttons beside it.
  knob->raycastTarget = false;
  g.knob = knob->gameObject();
  // The gear buttons; the driving controls bind them.
  g.buttonP = MakeButton(g.holder, "ButtonP", kCentre, {38, 95}, {56, 50}, "P", colors::blue, {})
                  ->gameObject();
  g.buttonD = MakeButton(g.holder, "ButtonD", kCentre, {38, 35}, {56, 50}, "D", colors::green, {})
                  ->gameObject();
  g.buttonR = MakeButton(g.holder, "ButtonR", kCentre, {38, -80}, {56, 50}, "R", colors::red, {})
                  ->gameObject();
  // The hands share the heights of their buttons, 35 for D and 95 for P, so moving a button means
  // moving its hand too.
  gm.dirveHandObj = Hand(g.holder, "DriveHand", {95, 35});
  gm.ParkhandObj = Hand(g.holder, "ParkHand", {95, 95});
  return g;
}

void TopBar(GameObject* hud, GameManager& gm) {
  engine::Image* timerBox = Box(hud, "TimerBox", kTop, {0, -14}, {210, 66}, colors::hud);
  // InGameContent collects images, so each box or button adds its Image component and not its
  // object.
  gm.InGameContent.push_back(timerBox);
  gm.timerText = Label(timerBox->gameObject(), "Timer", kCentre, {0, 0}, {210, 66}, "0:00", 44);
  gm.timerText->SetBold(true);
  auto* arrow =
      Element(hud, "Direction", kTop, {0, -92}, {100, 100})->AddComponent<engine::RawImage>();
  arrow->raycastTarget = false;
  // Only the component is switched off while its object stays active, so enabling the image is
  // enough to show the arrow.
  arrow->SetEnabled(false);  // shown by the first direction trigger
  gm.directionImage = arrow;
  gm.dImage = DirectionPictures();
  // This and the other button actions hold the manager by reference, so it must outlive the HUD.
  engine::Button* pause = MakeButton(hud, "PauseButton", kTopLeft, {20, -20}, {84, 84}, "II",
                                     colors::blue, [&gm] { gm.OnPauseBtn(); });
  gm.InGameContent.push_back(pause->GetComponent<engine::Image>());
  engine::Button* camera = MakeButton(hud, "CameraButton", kTopRight, {-20, -20}, {110, 84}, "CAM",
                                      colors::blue, [&gm] { gm.OnSwitchCamera(); });
  gm.InGameContent.push_back(camera->GetComponent<engine::Image>());
  // Placed under the camera button, which ends at -104, with a gap of 10.
  engine::Button* lights = MakeButton(hud, "HeadlightsButton", kTopRight, {-20, -114}, {110, 70},
                                      "LIGHTS", colors::blue, [&gm] {
                                        // The car is looked up at each press, so the HUD can be
                                        // built before the manager has one.
                                        if (gm._vehicleController)
                                          gm._vehicleController->ToggleHeadlights();
                                      });
  gm.InGameContent.push_back(lights->GetComponent<engine::Image>());
}

// What this run has picked up, beside the pause button: stars of the level's, and coins.
void Counters(GameObject* hud, GameManager& gm, int starsInLevel) {
  // Starts at 124 because the pause button ends at 20 + 84 = 104, leaving a gap of 20.
  engine::Image* box = Box(hud, "RunCounters", kTopLeft, {124, -20}, {250, 64}, colors::hud);
  box->raycastTarget = false;
  gm.InGameContent.push_back(box);
  GameObject* o = box->gameObject();
  auto* counters = o->AddComponent<RunCounters>();
  counters->starsInLevel = starsInLevel;
  AddIcon(o, "StarIcon", Icon::Star, kLeft, {10, 0}, 44);
  counters->starsText = Label(o, "Stars", kLeft, {58, 0}, {90, 64}, "0 / 0", 30, colors::text,
                              engine::TextAnchor::MiddleLeft, true);
  AddIcon(o, "CoinIcon", Icon::Coin, kLeft, {144, 0}, 40);
  counters->coinsText = Label(o, "Coins", kLeft, {190, 0}, {60, 64}, "0", 30, colors::text,
                              engine::TextAnchor::MiddleLeft, true);
}

// The ring fills as the check runs; a dark disc inside it carries the caption.
void Gauge(GameObject* hud, GameManager& gm) {
  // This overload builds the parking gauge; the one taking a name and a position builds a
  // dashboard dial.
  engine::Image* ring =
      Box(hud, "ParkingGauge", kCentre, {0, 150}, {170, 170}, colors::green, RingPicture());
  ring->SetType(engine::Image::Type::Filled);
  ring->SetFillMethod(engine::Image::FillMethod::Radial360);
  ring->SetFillOrigin(2);
  ring->raycastTarget = false;
  // Starts empty. Whoever shows the gauge has to activate its object and raise the fill amount,
  // both reached through gm.parkingImage.
  ring->SetFillAmount(0);
  // The disc and caption are children of the ring, so they appear and vanish with it. At 120
  // across inside 170, the disc leaves a band of 25 for the ring.
  engine::Image* disc =
      Box(ring->gameObject(), "Disc", kCentre, {0, 0}, {120, 120}, colors::hud, CirclePicture());
  disc->raycastTarget = false;
  Label(ring->gameObject(), "Caption", kCentre, {0, 0}, {120, 40}, "PARKING", 22);
  ring->gameObject()->SetActive(false);
  gm.parkingImage = ring;
  // Sits just under the ring: the hint's top is at 20 + 32 = 52 and the ring's bottom at 150 - 85
  // = 65.
  engine::Image* hint = Box(hud, "ParkHint", kCentre, {0, 20}, {620, 64}, colors::hud);
  hint->raycastTarget = false;
  gm.parkHintText =
      Label(hint->gameObject(), "Text", kCentre, {0, 0}, {620, 64}, "", 30, colors::gold);
  gm.parkHintText->SetBold(true);
  hint->gameObject()->SetActive(false);
  // The manager gets both the text, to change the wording, and the box, to show or hide it.
  gm.parkHintObj = hint->gameObject();
}

// A part of the cockpit: a picture-less box (a rounded panel) that takes no pointer.
engine::Image* CockpitPart(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size, Color color,
                           std::shared_ptr<engine::Texture> picture = nullptr) {
  engine::Image* part = Box(parent, name, anchor, offset, size, color, std::move(picture));
  // The cockpit spreads over much of the screen, so a part that took the pointer could get in the
  // way of presses.
  part->raycastTarget = false;
  return part;
}

// A round gauge of the dashboard: dark face, light ring, and its needle (returned).
GameObject* Gauge(GameObject* dash, const std::string& name, Vec2 at) {
  GameObject* face = CockpitPart(dash, name, kBottom, at, {124, 124}, Color::FromBytes(14, 14, 17),
                                 CirclePicture())
                         ->gameObject();
  CockpitPart(face, "Ring", kCentre, {0, 0}, {118, 118}, Color::FromBytes(190, 195, 205),
              RingPicture());
  GameObject* needle =
      CockpitPart(face, "Needle", kCentre, {0, 0}, {6, 48}, Color::FromBytes(235, 80, 50))
          ->gameObject();
  auto* rt = needle->GetComponent<engine::RectTransform>();
  // With the pivot at the middle of its lower end, the needle turns about the dial's centre
  // instead of its own middle. The position is set again afterwards so that this end lies exactly
  // on the centre. Its length of 48 stays within the ring's radius of 59.
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 0});
  // Begins at rest, 120 degrees left of up. A half share would give 0, straight up, and a full one
  // -120.
  needle->transform().SetLocalEulerAngles({0, 0, DashboardNeedles::Degrees(0)});
  return needle;
}

// The driver's seat: the windscreen's frame (roof edge, two pillars, the mirror) and the
// dashboard with its two gauges, over the view and under the controls.
GameObject* Cockpit(GameObject* hud, GameManager& gm) {
  GameObject* inside = Fill(hud, "InsideView");
  const Color frame = Color::FromBytes(22, 22, 26);
  // Much wider than the 1280 layout, so that a wider screen shows no bare ends.
  CockpitPart(inside, "Roof", kTop, {0, 0}, {1700, 64}, frame);
  // The sign mirrors one pillar into the other: the left one gets offset 10 and turn -16, the
  // right one offset -10 and turn 16.
  for (const float side : {-1.0f, 1.0f}) {
    engine::Image* pillar =
        CockpitPart(inside, side < 0 ? "PillarLeft" : "PillarRight", side < 0 ? kLeft : kRight,
                    {side * -10, 60}, {120, 980}, frame);
    pillar->transform().SetLocalEulerAngles({0, 0, side * 16});  // leaning in toward the roof
  }
  // Covers 215 to 445 right of the middle, while the timer reaches only 105.
  GameObject* mirror = CockpitPart(inside, "Mirror", kTop, {330, -50}, {230, 58}, frame)
                           ->gameObject();  // clear of the timer
  CockpitPart(mirror, "Glass", kCentre, {0, 0}, {206, 38}, Color::FromBytes(110, 135, 160));
  // Hangs 30 below the screen's bottom, so 200 of its 230 show.
  GameObject* dash =
      CockpitPart(inside, "Dashboard", kBottom, {0, -30}, {1700, 230}, Color::FromBytes(34, 34, 40))
          ->gameObject();
  CockpitPart(dash, "Lip", kTop, {0, 0}, {1700, 22}, Color::FromBytes(52, 52, 60));
  // Lives on the dashboard, so it runs only while the inside view is active. Its fields are set
  // after it is added; it checks each pointer before use, so an earlier call would move nothing.
  auto* needles = dash->AddComponent<DashboardNeedles>();
  needles->gameManager = &gm;
  // The dials are 124 wide and centred 80 to either side, which leaves 36 between them. They end
  // at 72 + 124 = 196, below the lip, which starts at 208.
  needles->speedNeedle = Gauge(dash, "Speedometer", {-80, 72});
  needles->revsNeedle = Gauge(dash, "Revs", {80, 72});
  return inside;
}

}  // namespace

// Build order is drawing order among the HUD's children, apart from the cockpit, which is moved to
// the back. Call this before BuildDrivingControls, which uses the returned gears and the two
// wheels stored in the manager here.
GearControls BuildInGameHud(GameManager& gm, int starsInLevel) {
  GameObject* hud = Canvas("InGameHud", 0);
  hud->AddComponent<engine::FocusIgnore>();  // the driving controls have keys of their own
  TopBar(hud, gm);
  Counters(hud, gm, starsInLevel);
  Gauge(hud, gm);
  // Both layouts are built in the same corners: the left wheel covers 30 to 330 from the side and
  // the left pedals 40 to 320. Nothing here hides either one, so the choice is left to code that
  // uses these manager fields.
  gm.steeringLeft = Box(hud, "SteeringLeft", kBottomLeft, {30, 30}, {300, 300}, Color::white,
                        SteeringWheelPicture())
                        ->gameObject();
  gm.steeringRight = Box(hud, "SteeringRight", kBottomRight, {-30, 30}, {300, 300}, Color::white,
                         SteeringWheelPicture())
                         ->gameObject();
  gm.accelRight = Pedal(hud, "AccelRight", kBottomRight, {-40, 40}, true, gm);
  gm.breakRight = Pedal(hud, "BrakeRight", kBottomRight, {-170, 40}, false, gm);
  gm.accelLeft = Pedal(hud, "AccelLeft", kBottomLeft, {40, 40}, true, gm);
  gm.breakLeft = Pedal(hud, "BrakeLeft", kBottomLeft, {170, 40}, false, gm);
  GearControls gears = GearSelector(hud, gm);
  // Comes after every control exists, since it is given their objects. A new movable control has
  // to be added to this list as well.
  auto* layout = hud->AddComponent<ControlsLayout>();
  for (GameObject* control : {gm.steeringLeft, gm.steeringRight, gm.accelRight, gm.breakRight,
                              gm.accelLeft, gm.breakLeft, gears.holder})
    layout->Add(control);
  GameObject* inside = Cockpit(hud, gm);
  inside->transform().SetAsFirstSibling();  // under the controls
  // Hidden until the manager shows it through gm.inview. On each opening, DashboardNeedles reads
  // the car afresh, so the needles do not sweep from old values.
  inside->SetActive(false);
  gm.inview = inside;
  return gears;
}

}  // namespace game
