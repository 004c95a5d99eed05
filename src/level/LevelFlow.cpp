/*
 * Works out every move of the level as a function of the current place and an event, without side
 * effects. Next picks the rules by place: a replay that is running, a replay's result page, or the
 * live run. Both replay rule sets hand events on to the live rules and then rewrap the answer, so
 * a change to LiveNext changes replays too. Go is where the stored place changes; the queries
 * below it only read that place, mostly through settled().
 */
#include "level/LevelFlow.h"

namespace game {

using State = LevelFlow::State;
using Event = LevelFlow::Event;
using Place = LevelFlow::Place;

namespace {

// The crash hold counts as a page here though no result shows yet; ShowsResult takes it out again.
bool IsPage(State s) {
  return s == State::completed || s == State::failed || s == State::continueOffer ||
         s == State::luckyBoxes || s == State::crashed;
}

// Still on the road: the car can crash, park or run out of time.
bool OnTheRoad(State s) { return s == State::playing || s == State::parking; }

// Sets `back` to the state itself, which wipes a pause's return place or a replay's mark.
Place At(State s) { return {s, s}; }

bool IsReplay(State s) {
  return s == State::replaying || s == State::replaySlow || s == State::replaySkip;
}

// A page with the level's result on it (the crash hold leads to one but is not one).
bool ShowsResult(State s) { return IsPage(s) && s != State::crashed; }

// The player's own run, from a place that is neither a replay nor a replay's page.
std::optional<Place> LiveNext(Place from, Event event);

// While a recorded run plays back: its own events move the run it shows (kept in `back`) as
// they move a live run, until its result shows on the replay's page.
std::optional<Place> ReplayNext(Place from, Event event) {
  const State s = from.state;
  switch (event) {
    case Event::slowMotion:
      if (s == State::replaying) return Place{State::replaySlow, from.back};
      if (s == State::replaySlow) return Place{State::replaying, from.back};
      return std::nullopt;
    // Skipping works from normal speed and from slow motion, and there is no way back: slowMotion
    // is refused once at replaySkip.
    case Event::skip:
      if (s == State::replaySkip) return std::nullopt;
      return Place{State::replaySkip, from.back};
    case Event::leave:
      return Place{State::leaving, from.back};
    case Event::start:
    case Event::parkStart:
    case Event::parkStop:
    case Event::complete:
    case Event::crash:
    case Event::fail:
    case Event::timeUp: {
      // The recorded run is stepped as if it were live, from the place kept in `back`. An event
      // the live rules refuse is refused here too.
      const std::optional<Place> run = LiveNext(At(from.back), event);
      if (!run) return std::nullopt;
      // For example {replaying, playing} with parkStart becomes {replaying, parking}, and complete
      // then gives {completed, replaying}. A crash shows no result, so it gives {replaying,
      // crashed} and the replay goes on until fail.
      if (ShowsResult(run->state)) return Place{run->state, State::replaying};
      return Place{s, run->state};
    }
    default:  // the viewer neither pauses nor continues a recorded run
      return std::nullopt;
  }
}

// A replay's page: as a live run's page, except that the offer to go on is no offer.
std::optional<Place> ReplayPageNext(Place from, Event event) {
  if (event == Event::continuePlay) return std::nullopt;
  std::optional<Place> to = LiveNext(from, event);
  // LiveNext returns its pages without the replay mark, so it is put back here. Declining the
  // offer gives {failed, failed}, which becomes {failed, replaying}; without this the page would
  // pass for a live one.
  if (to && ShowsResult(to->state)) to->back = State::replaying;
  return to;
}

}  // namespace

std::optional<Place> LevelFlow::Next(Place from, Event event) {
  if (IsReplay(from.state)) return ReplayNext(from, event);
  if (IsPage(from.state) && from.back == State::replaying) return ReplayPageNext(from, event);
  return LiveNext(from, event);
}

namespace {

std::optional<Place> LiveNext(Place from, Event event) {
  const State s = from.state;
  if (s == State::leaving) return std::nullopt;  // the scene is on its way out
  switch (event) {
    case Event::start:
      if (s == State::intro) return At(State::playing);
      // The flight can end under the pause page. The pause stays, but resume will now lead to
      // playing and not back to the intro.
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
      // A repeated parkStart is accepted and leaves the level at parking.
      if (OnTheRoad(s)) return At(State::parking);
      return std::nullopt;
    case Event::parkStop:
      if (s == State::parking) return At(State::playing);
      // The check can end while paused, so only the return place changes and resume does not go
      // back to an ended check.
      if (s == State::paused && from.back == State::parking)
        return Place{State::paused, State::playing};
      return std::nullopt;
    case Event::complete:
      if (s == State::intro || OnTheRoad(s)) return At(State::completed);
      return std::nullopt;
    case Event::crash:
      // A crash is taken even while paused and drops the return place, so resume no longer
      // applies.
      if (s == State::intro || OnTheRoad(s) || s == State::paused) return At(State::crashed);
      return std::nullopt;
    case Event::fail:
      // A crash hold gives way only to fail or leave, so parking or a time-up cannot replace a
      // crash.
      if (s == State::intro || OnTheRoad(s) || s == State::paused || s == State::crashed)
        return At(State::failed);
      return std::nullopt;
    case Event::timeUp:
      // Paused and intro are left out, so the offer cannot open over the pause page or during the
      // flight.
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
      // Leaving from a pause keeps the place under it: {paused, parking} becomes {leaving,
      // parking}, so settled() still tells what the level had come to.
      return Place{State::leaving, s == State::paused ? from.back : s};
    case Event::watch:
      // The recorded run starts at its own intro, so its start event finds the place it needs.
      if (s == State::intro) return Place{State::replaying, State::intro};
      return std::nullopt;
    case Event::replay:
      // Not taken from the lucky boxes, the offer or a crash hold.
      if (s == State::completed || s == State::failed) return Place{State::leaving, s};
      return std::nullopt;
    case Event::slowMotion:
    case Event::skip:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Callers must test the result before acting, since a refused event changes nothing.
bool LevelFlow::Go(Event event) {
  const std::optional<Place> to = Next(place_, event);
  if (!to) return false;
  place_ = *to;
  return true;
}

// Looks only one step back. On a replay's page it returns the page itself, as `back` holds just
// the replay mark there.
State LevelFlow::settled() const {
  if (place_.state == State::paused || place_.state == State::leaving || IsReplay(place_.state))
    return place_.back;
  return place_.state;
}

bool LevelFlow::replay() const {
  return IsReplay(place_.state) || (IsPage(place_.state) && place_.back == State::replaying);
}

bool LevelFlow::replayPlaying() const { return IsReplay(place_.state); }

// Also true while leaving from a page, and during a replay whose recorded run is in its crash
// hold.
bool LevelFlow::pageShowing() const { return IsPage(settled()); }

std::string_view LevelFlow::outcome() const {
  // Tested first because settled() looks through a pause and would give the place beneath it.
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
    // Parking and the crash hold both count as playing.
    default:
      return "playing";
  }
}

// Gives the state's own spelling, which can differ from outcome(): "continueOffer" here, "continue
// offer" there. A value outside the enum gives "?".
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
    case State::replaying:
      return "replaying";
    case State::replaySlow:
      return "replaySlow";
    case State::replaySkip:
      return "replaySkip";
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
    case Event::watch:
      return "watch";
    case Event::slowMotion:
      return "slowMotion";
    case Event::skip:
      return "skip";
    case Event::replay:
      return "replay";
  }
  return "?";
}

}  // namespace game
