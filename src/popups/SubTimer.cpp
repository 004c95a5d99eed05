/*
 * Counts down to a due time kept in preferences and writes the result into the linked labels.
 * Update refreshes at a fixed interval: each key is turned into a word by its registered function,
 * and the words fill the placeholders of the format text. Working out the remaining time also
 * detects that the period is over and tells the other components on the object, so the refresh
 * drives the reward as well as the display.
 */
#include "popups/SubTimer.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Clock;

namespace {

// Puts words[i] where the format text says {i}; any other brace text stays as written.
std::string FormatWords(const std::string& format, const std::vector<std::string>& words) {
  // With the word "05:09", "Next in {0}" becomes "Next in 05:09", while "{}" and a number with no
  // word stay as typed.
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
    if (close != std::string::npos && close > i + 1) {
      const std::string index = format.substr(i + 1, close - i - 1);
      // The digit test must come before std::stoul, which throws on text that is not a number; the
      // length limit keeps the value far from overflow.
      if (index.find_first_not_of("0123456789") == std::string::npos && index.size() < 4 &&
          std::stoul(index) < words.size()) {
        out += words[std::stoul(index)];
        // The loop's own increment then steps past the closing brace.
        i = close;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace

void SubTimer::Awake() {
  if (!initialized) Initialize();
}

void SubTimer::Initialize() {
  // The key is read here, so changing dicKeyType afterwards does not move the entry.
  lootWords[dicKeyType] = [this] { return RemainingTimeWord(); };
  initialized = true;
}

long long SubTimer::PeriodSeconds() const {
  // The LL factors make the sum long long, so large hour counts do not overflow an int.
  return hoursToGo * 3600LL + minuteToGo * 60LL + secondsToGo;
}

void SubTimer::StoreDueIn(long long seconds) {
  // Stores a moment rather than a remaining count, so time spent with the game closed counts too.
  engine::Prefs::SetString(prefString, Clock::Format(Clock::AddSeconds(Clock::Now(), seconds)));
}

void SubTimer::StartNextTime() { StoreDueIn(PeriodSeconds()); }

// Makes the timer due one second from now instead of at once.
void SubTimer::FinishTime() { StoreDueIn(1); }

void SubTimer::Update() {
  const float now = static_cast<float>(engine::Time::unscaledTime);
  // A delay of zero or less turns the refresh off, and with it the due check. Unscaled time keeps
  // the countdown running while the game is paused.
  if (updateDelay > 0 && now >= lastTime + updateDelay) {
    lastTime = now;
    UpdateLabel();
  }
}

std::string SubTimer::WordFor(const std::string& name) {
  auto found = lootWords.find(name);
  // An unregistered key yields emptyText, so the other words keep their positions.
  return found == lootWords.end() ? emptyText : found->second();
}

void SubTimer::UpdateLabel() {
  std::vector<std::string> words;
  try {
    for (const std::string& key : keys) words.push_back(WordFor(key));
  } catch (const UnreadableDueTime&) {
    return;  // the labels keep their text until something writes the key
  }
  WriteLabels(FormatWords(text, words));
}

void SubTimer::WriteLabels(const std::string& label) {
  for (engine::Text* t : timeText)
    if (t) t->SetText(label);
  // The first mesh leads and the rest copy its text; if it is missing, none of them is written.
  if (!timeTextMesh.empty() && timeTextMesh[0]) {
    timeTextMesh[0]->SetText(label);
    for (size_t i = 1; i < timeTextMesh.size(); ++i)
      if (timeTextMesh[i]) timeTextMesh[i]->SetText(timeTextMesh[0]->text());
  }
  if (timeTextGui) timeTextGui->SetText(label);
  if (timeTextUI) timeTextUI->SetText(label);
}

void SubTimer::UpdateStuff() {
  if (gameObject())
    gameObject()->SendMessage("GainSomethingByTime",
                              engine::SendMessageOptions::DontRequireReceiver);
}

std::string SubTimer::RemainingTimeWord() {
  const auto due = Clock::Parse(engine::Prefs::GetString(prefString, ""));
  if (!due) throw UnreadableDueTime(prefString);
  const long long remainder = static_cast<long long>(Clock::SecondsBetween(Clock::Now(), *due));
  if (remainder <= 0) {
    // The new period is stored before the message goes out, so a receiver that sets its own due
    // time has the last word. Without this option the old time stays in the past, and each refresh
    // sends the message again until a new one is stored.
    if (shouldContinuToNextTime) {
      engine::Log::Line(prefString + " is due; the next period starts now");
      StartNextTime();
    }
    UpdateStuff();
    return emptyText;
  }
  // Comes after the due check, so a timer that shows no text still announces its reward.
  if (!useTextSystem) return "";
  // Whole days, rounded down: 200000 seconds gives 2 and reads "2 Days".
  const long long days = remainder / 86400;
  if (days >= 1) return std::to_string(days) + " Days";
  char word[16];
  std::snprintf(word, sizeof word, "%02d:%02d", static_cast<int>(remainder / 60 % 60),
                static_cast<int>(remainder % 60));
  return word;
}

}  // namespace game
