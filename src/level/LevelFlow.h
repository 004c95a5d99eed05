#pragma once
// Where a level is in its flow from the intro flight to the scene being left, as one value,
// and every move between those places in one table (LevelFlow::Next). The level controller
// asks the flow before it acts: an event the table does not allow from the current place is
// ignored, so a late callback (a parking check ending under a result page, a crash after the
// level was completed, a second "continue") can never open a second page.
//
// A recorded run played back (a replay) is a place of its own: while it plays the flow is at
// `replaying`, slowed down at `replaySlow` or hurried to its end at `replaySkip`, and `back`
// follows the recorded run through the level (intro, playing, parking, crashed) as the same
// events move it. When the run reaches its result the replay is over and the run's page shows
// with `back` at `replaying`: a replay's page, which offers no way to go on and stores
// nothing. REPLAY on a result page leaves the scene to play the run again.
#include <optional>
#include <string_view>

namespace game {

class LevelFlow {
 public:
  enum class State {
    intro,          // the camera flight: car placed, controls hidden, countdown stopped
    playing,        // the countdown runs and the controls show
    paused,         // time stands still under the pause page
    parking,        // playing, with the parking check filling its gauge
    crashed,        // an obstacle was hit: the moment is held on screen before the failed page
    completed,      // the results page
    failed,         // the level-failed page
    continueOffer,  // the countdown ran out: the offer of 60 more seconds
    luckyBoxes,     // after a first completion: the three boxes
    leaving,        // a loading bar runs and ends with a scene load
    replaying,      // a recorded run plays back; `back` is where that run is
    replaySlow,     // ... in slow motion
    replaySkip,     // ... hurried to its end (the back key)
  };
  enum class Event {
    start,         // the flight ended (or the countdown was started by hand)
    pause,         // the pause button or the back key
    resume,        // the pause page's resume or the back key
    parkStart,     // park selected with the car fully in the bay
    parkStop,      // the car left the bay: the check ends
    complete,      // the parking check's last step
    crash,         // an obstacle was hit
    fail,          // the level is lost: after the crash hold, or the offer declined
    timeUp,        // the countdown ran out
    continuePlay,  // the offer was taken with coins or a watched video
    decline,       // the offer was closed
    showLucky,     // "next" after a first completion opens the boxes
    leave,         // a loading bar starts
    watch,         // the scene was built to play a recorded run back
    slowMotion,    // the replay's slow-motion button: slower, or back to its speed
    skip,          // the back key (or Skip) during a replay: on to its end
    replay,        // REPLAY on a result page: the scene is left to play the run again
  };
  static constexpr int stateCount = 13;
  static constexpr int eventCount = 17;

  // A place in the flow. `back` is where a pause returns to, while leaving where the level was
  // when the loading bar started (what the level came to), during a replay where its run is,
  // and on a result page `replaying` when the page ends a replay.
  struct Place {
    State state = State::intro;
    State back = State::intro;
    bool operator==(const Place&) const = default;
  };

  // The one table of the level's flow: where `event` leads from `from`, or nothing when the
  // event does not apply there.
  static std::optional<Place> Next(Place from, Event event);

  // Takes `event` if the table allows it from here; false (and no change) otherwise.
  bool Go(Event event);

  State state() const { return place_.state; }
  Place place() const { return place_; }
  // The place that decides what the level has come to: while paused or leaving, where the
  // level was before; during a replay, where its run is.
  State settled() const;
  // A recorded run is playing back, or its page shows: nothing of it is stored.
  bool replay() const;
  // A recorded run is playing back (its page is not showing yet).
  bool replayPlaying() const;
  // A result page is showing (continue offer, failed, completed, lucky boxes), or the crash
  // hold that leads to one.
  bool pageShowing() const;
  // The countdown has been started (the flight is over).
  bool countdownStarted() const { return settled() != State::intro; }
  // One of "intro", "playing", "paused", "completed", "failed", "continue offer".
  std::string_view outcome() const;

  static std::string_view Name(State s);
  static std::string_view Name(Event e);

 private:
  Place place_;
};

}  // namespace game
