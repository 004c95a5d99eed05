/*
 * Builds the key binding page and handles presses while it is open. Open makes the page once and
 * installs a key capture, so presses reach Capture first. StartRebind marks a row as waiting in
 * waitingRow_ (-1 means none), and the next press then cancels, is turned down as the wrong
 * device, or goes to Assign. Assign and ResetAll change the shared bindings and write them to the
 * settings, and Refresh redraws the captions from those bindings.
 */
#include "content/controls/ControlsPage.h"

#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using namespace ui;
using engine::InputDevice;
using engine::Key;

ControlsPage* ControlsPage::instance = nullptr;

namespace {

constexpr int kPageOrder = 900;  // over the menus, pop-ups and the pause page; under the toasts
constexpr float kRowHeight = 38;
constexpr float kWidth = 1180;
constexpr float kGroupApart = 290;                        // each group's middle from the page's
// Labels are 200 wide and buttons 160, so a group reaches from -270 to 270 about its middle. At
// 290 either side of the page's middle, that leaves 40 between the groups and stays inside the
// page's width.
constexpr float kLabelX = -170, kKeyX = 20, kPadX = 190;  // in a group, from its middle
constexpr float kButtonWidth = 160;

// "Pad DPLeft" shows as "DPLeft": the column says it is the controller's.
std::string Shown(const std::string& name, InputDevice device) {
  if (name.empty()) return "-";
  // Four is the length of "Pad "; substr throws on a name shorter than that, so pad names must
  // carry the prefix.
  return device == InputDevice::Pad ? name.substr(4) : name;
}

// The keys the game reads, whose names are never taken from them: the listed actions, the
// menus' keys, and W A S D, which steer beside the arrows.
const std::vector<Key>& KeptKeys() {
  static const std::vector<Key> kept = [] {
    std::vector<Key> k = {Key::Enter, Key::Space, Key::Tab, Key::LeftShift, Key::RightShift,
                          Key::W,     Key::A,     Key::S,   Key::D};
    for (const ControlsPage::Action& a : ControlsPage::Actions()) k.push_back(a.key);
    return k;
  }();
  return kept;
}

void SetCaption(engine::Button* button, const std::string& text) {
  if (auto* caption = button->GetComponentInChildren<engine::Text>(true)) caption->SetText(text);
}

}  // namespace

// A row number is an index into this list: rows_ is filled in the same order and waitingRow_
// points into both. The list must therefore stay fixed while a page is open.
const std::vector<ControlsPage::Action>& ControlsPage::Actions() {
  static const std::vector<Action> actions = {
      {Key::Left, "Steer left"},     {Key::Right, "Steer right"}, {Key::Up, "Accelerate"},
      {Key::Down, "Brake"},          {Key::Alpha1, "Gear D"},     {Key::Alpha2, "Gear R"},
      {Key::Alpha3, "Gear P"},       {Key::Space, "Handbrake"},   {Key::L, "Headlights"},
      {Key::Escape, "Pause / back"}, {Key::F11, "Full screen"},   {Key::F12, "Screenshot"},
  };
  return actions;
}

std::string ControlsPage::LabelOf(Key key) {
  for (const Action& a : Actions())
    if (a.key == key) return a.label;
  // Reached for kept keys without a row, such as W, when a refused name turns out to belong to one
  // of them.
  return "the " + engine::KeyBindings::IdOf(key) + " key";
}

ControlsPage* ControlsPage::Open() {
  if (instance) return instance;
  GameObject* canvas = Canvas("ControlsPage", kPageOrder);
  auto* page = canvas->AddComponent<ControlsPage>();
  instance = page;
  page->Build();
  // The capture holds a bare pointer to the page, so it has to be removed before the page is gone;
  // Close and OnDestroy both see to that.
  engine::Input::SetKeyCapture(
      [page](std::string_view name, std::optional<Key> key) { return page->Capture(name, key); });
  return page;
}

void ControlsPage::Build() {
  GameObject* layer = Fill(gameObject(), "Dim");
  layer->AddComponent<engine::Image>()->SetColor(colors::dim);  // takes the pointer
  // Below the banner's strip at the top (the page opens from the pause page, which can show
  // it); the actions in two groups side by side, so the page leaves room below for a toast.
  const size_t perGroup = (Actions().size() + 1) / 2;
  const float height = 200 + kRowHeight * static_cast<float>(perGroup);
  GameObject* box =
      Box(layer, "Box", kTop, {0, -kBelowBanner}, {kWidth, height}, colors::panel)->gameObject();
  Title(box, "Heading", kTop, {0, -10}, {kWidth, 60}, "CONTROLS");
  for (const float group : {-kGroupApart, kGroupApart}) {
    const std::string side = group < 0 ? "" : "Right";
    Label(box, "KeyboardHeading" + side, kTop, {group + kKeyX, -66}, {kButtonWidth, 30}, "KEYBOARD",
          22, colors::gold);
    Label(box, "PadHeading" + side, kTop, {group + kPadX, -66}, {kButtonWidth, 30}, "CONTROLLER",
          22, colors::gold);
  }
  for (size_t i = 0; i < Actions().size(); ++i) {
    const std::string n = std::to_string(i);
    const float group = i < perGroup ? -kGroupApart : kGroupApart;
    // The row restarts at the top for the right group: with six per group, action 7 is row 1
    // there, at -118 - 38 = -156.
    const float y = -118 - kRowHeight * static_cast<float>(i % perGroup);
    Label(box, "Action" + n, kTop, {group + kLabelX, y}, {200, 34}, Actions()[i].label, 22,
          colors::text, engine::TextAnchor::MiddleLeft);
    Row row;
    row.keyboard = MakeButton(
        box, "Key" + n, kTop, {group + kKeyX, y}, {kButtonWidth, 34}, "-", colors::blue,
        [this, i] { StartRebind(i, InputDevice::Keyboard); }, 20);
    row.pad = MakeButton(
        box, "Pad" + n, kTop, {group + kPadX, y}, {kButtonWidth, 34}, "-", colors::blue,
        [this, i] { StartRebind(i, InputDevice::Pad); }, 20);
    rows_.push_back(row);
  }
  message_ = Label(box, "Message", kBottom, {0, 66}, {kWidth - 40, 30}, "", 20, colors::gold);
  MakeButton(
      box, "Reset", kBottom, {-130, 14}, {220, 44}, "RESET", colors::grey, [this] { ResetAll(); },
      22);
  engine::Button* back = MakeButton(
      box, "Back", kBottom, {130, 14}, {220, 44}, "BACK", colors::orange, [this] { Close(); }, 22);
  back->gameObject()->AddComponent<engine::FocusFirst>();
  Refresh();
}

// Captions are always rebuilt from the bindings, apart from the one button that is waiting, which
// shows its prompt. Anything that changes the bindings or the waiting row needs a call to this
// afterwards.
void ControlsPage::Refresh() {
  const engine::KeyBindings& b = engine::Input::bindings();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Key key = Actions()[i].key;
    const bool waitKeyboard =
        waitingRow_ == static_cast<int>(i) && waitingDevice_ == InputDevice::Keyboard;
    const bool waitPad = waitingRow_ == static_cast<int>(i) && waitingDevice_ == InputDevice::Pad;
    SetCaption(rows_[i].keyboard,
               waitKeyboard ? "press a key"
                            : Shown(b.NameOf(key, InputDevice::Keyboard), InputDevice::Keyboard));
    SetCaption(rows_[i].pad, waitPad ? "press a button"
                                     : Shown(b.NameOf(key, InputDevice::Pad), InputDevice::Pad));
  }
}

void ControlsPage::Say(const std::string& text) {
  if (message_) message_->SetText(text);
}

const std::string& ControlsPage::message() const {
  // The function returns a reference, so the empty text must outlive the call.
  static const std::string none;
  return message_ ? message_->text() : none;
}

void ControlsPage::StartRebind(size_t row, InputDevice device) {
  if (row >= rows_.size()) return;
  // Pressing another button while one is waiting simply moves the wait there, since there is a
  // single waiting row and device.
  waitingRow_ = static_cast<int>(row);
  waitingDevice_ = device;
  const std::string label = Actions()[row].label;
  Say(device == InputDevice::Keyboard
          ? "Press the new key for " + label + " (Escape keeps the old one)"
          : "Press the new controller button for " + label + " (B keeps the old one)");
  Refresh();
}

// While waiting, every press is the page's; else only the back key, which closes the page
// (the screens below must not see it).
bool ControlsPage::Capture(std::string_view name, std::optional<Key> key) {
  if (!waiting()) {
    // An empty key never equals Escape, so a press that stands for no game key is passed on.
    if (key != Key::Escape) return false;
    Close();
    return true;
  }
  const InputDevice device = engine::KeyBindings::DeviceOf(name);
  // Tested before the device, so the controller's B also cancels a wait for a keyboard key, and
  // Escape a wait for a controller button. Neither name can reach Assign from here.
  const bool cancel = name == "Escape" || name == "Pad B" || name == "Pad b";
  if (cancel) {
    waitingRow_ = -1;
    Say("Nothing changed");
  } else if (device != waitingDevice_) {
    Say(waitingDevice_ == InputDevice::Keyboard ? "That was a controller button: press a key"
                                                : "That was a key: press a controller button");
    // The row goes on waiting, so no caption has changed and Refresh is not needed.
    return true;
  } else {
    Assign(std::string(name));
  }
  Refresh();
  return true;
}

void ControlsPage::Assign(const std::string& name) {
  // Read before waitingRow_ is reset below, as -1 would index outside the list.
  const Key key = Actions()[static_cast<size_t>(waitingRow_)].key;
  Key holder = Key::Count;
  // The wait ends even if the name is refused; the player has to press the row's button again to
  // try another.
  waitingRow_ = -1;
  engine::KeyBindings& b = engine::Input::bindings();
  const std::string shown = Shown(name, engine::KeyBindings::DeviceOf(name));
  // On refusal holder tells which key has the name, and the return skips the save.
  if (!b.Assign(key, name, KeptKeys(), &holder)) {
    Say(shown + " is already used for " + LabelOf(holder) + ": choose another");
    return;
  }
  engine::SettingsFile::Set("keys", b.ToJson());
  Say(LabelOf(key) + ": " + shown);
}

void ControlsPage::ResetAll() {
  // A pending wait is dropped too, or the next press would still be taken as a new binding.
  waitingRow_ = -1;
  engine::Input::bindings().ResetToDefaults();
  engine::SettingsFile::Set("keys", engine::Input::bindings().ToJson());
  Say("Every key and button is back to its default");
  Refresh();
}

void ControlsPage::Close() {
  engine::Input::SetKeyCapture(nullptr);
  // Cleared before the destroy, so OnDestroy finds that this page is no longer the current one and
  // leaves alone the capture of a page opened since.
  if (instance == this) instance = nullptr;
  engine::Destroy(gameObject());
}

void ControlsPage::OnDestroy() {
  // Past this point the page is going away without Close having run, so the pointer and the
  // capture are cleared here.
  if (instance != this) return;
  instance = nullptr;
  engine::Input::SetKeyCapture(nullptr);
}

}  // namespace game
