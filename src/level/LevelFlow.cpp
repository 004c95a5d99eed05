#include "level/LevelFlow.h"

namespace game {

using State = LevelFlow::State;
using Event = LevelFlow::Event;
using Place = LevelFlow::Place;

namespace {

bool IsPage(State s) {
  return s == State::completed || s == State::failed || s == State::continueOffer ||
         s == State::luckyBoxes || s == State::crashed;
}

// Still on the road: the car can crash, park or run out of time.
bool OnTheRoad(State s) { return s == State::playing || s == State::parking; }

Place At(State s) { return {s, s}; }

}  // namespace

std::optional<Place> LevelFlow::Next(Place from, Event event) {
  const State s = from.state;
  if (s == State::leaving) return std::nullopt;  // the scene is on its way out
  switch (event) {
    case Event::start:
      if (s == State::intro) return At(State::playing);
      if (s == State::paused && from.back == State::intro)
        return Place{State::paused, State::playing};
      return std::nullopt;
    case Event::pause:
      if (s == State::intro || OnTheRoad(s)) return Place{State::paused, s};
      return std::nullopt;
    case Event::resume:
      if (s == State::paused) return At(from.back);
      return std::nullopt;
    case Event::parkStart:
      if (OnTheRoad(s)) return At(State::parking);
      return std::nullopt;
    case Event::parkStop:
      if (s == State::parking) return At(State::playing);
      if (s == State::paused && from.back == State::parking)
        return Place{State::paused, State::playing};
      return std::nullopt;
    case Event::complete:
      if (s == State::intro || OnTheRoad(s)) return At(State::completed);
      return std::nullopt;
    case Event::crash:
      if (s == State::intro || OnTheRoad(s) || s == State::paused) return At(State::crashed);
      return std::nullopt;
    case Event::fail:
      if (s == State::intro || OnTheRoad(s) || s == State::paused || s == State::crashed)
        return At(State::failed);
      return std::nullopt;
    case Event::timeUp:
      if (OnTheRoad(s)) return At(State::continueOffer);
      return std::nullopt;
    case Event::continuePlay:
      if (s == State::continueOffer) return At(State::playing);
      return std::nullopt;
    case Event::decline:
      if (s == State::continueOffer) return At(State::failed);
      return std::nullopt;
    case Event::showLucky:
      if (s == State::completed) return At(State::luckyBoxes);
      return std::nullopt;
    case Event::leave:
      return Place{State::leaving, s == State::paused ? from.back : s};
  }
  return std::nullopt;
}

bool LevelFlow::Go(Event event) {
  const std::optional<Place> to = Next(place_, event);
  if (!to) return false;
  place_ = *to;
  return true;
}

State LevelFlow::settled() const {
  if (place_.state == State::paused || place_.state == State::leaving) return place_.back;
  return place_.state;
}

bool LevelFlow::pageShowing() const { return IsPage(settled()); }

std::string_view LevelFlow::outcome() const {
  if (place_.state == State::paused) return "paused";
  switch (settled()) {
    case State::intro:
      return "intro";
    case State::completed:
    case State::luckyBoxes:
      return "completed";
    case State::failed:
      return "failed";
    case State::continueOffer:
      return "continue offer";
    default:
      return "playing";
  }
}

std::string_view LevelFlow::Name(State s) {
  switch (s) {
    case State::intro:
      return "intro";
    case State::playing:
      return "playing";
    case State::paused:
      return "paused";
    case State::parking:
      return "parking";
    case State::crashed:
      return "crashed";
    case State::completed:
      return "completed";
    case State::failed:
      return "failed";
    case State::continueOffer:
      return "continueOffer";
    case State::luckyBoxes:
      return "luckyBoxes";
    case State::leaving:
      return "leaving";
  }
  return "?";
}

std::string_view LevelFlow::Name(Event e) {
  switch (e) {
    case Event::start:
      return "start";
    case Event::pause:
      return "pause";
    case Event::resume:
      return "resume";
    case Event::parkStart:
      return "parkStart";
    case Event::parkStop:
      return "parkStop";
    case Event::complete:
      return "complete";
    case Event::crash:
      return "crash";
    case Event::fail:
      return "fail";
    case Event::timeUp:
      return "timeUp";
    case Event::continuePlay:
      return "continuePlay";
    case Event::decline:
      return "decline";
    case Event::showLucky:
      return "showLucky";
    case Event::leave:
      return "leave";
  }
  return "?";
}

}  // namespace game
