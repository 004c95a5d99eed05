// Every step of a level's flow, from every place, against one table: what is listed is where
// the event leads; everything not listed is ignored where the level is. A replay follows its
// recorded run through the same steps as a live run, and ends on a replay's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "level/LevelFlow.h"

namespace {

using game::LevelFlow;
using State = LevelFlow::State;
using Event = LevelFlow::Event;
using Place = LevelFlow::Place;

// Builds a live place outside pause and leaving, with the state repeated as its own `back`. That
// makes {completed, completed} differ from a replay's {completed, replaying}, and lets Describe
// print such a place as one name.
Place At(State s) { return {s, s}; }
Place Paused(State back) { return {State::paused, back}; }
// A live level and a replay leave to the same place: At(completed) and ReplayPage(completed) both
// lead to {leaving, completed}, so from there the place no longer tells whether it was a replay.
Place Leaving(State back) { return {State::leaving, back}; }
// A replay at `speed` (replaying, replaySlow, replaySkip) whose run is at `run`.
Place Replay(State speed, State run) { return {speed, run}; }
// The page a replay ends on.
Place ReplayPage(State page) { return {page, State::replaying}; }

const State kReplaySpeeds[] = {State::replaying, State::replaySlow, State::replaySkip};
// Where a recorded run can stand while its replay plays. paused is absent because a replay takes
// no pause, and the result pages because reaching one turns the place into a ReplayPage.
const State kRunPlaces[] = {State::intro, State::playing, State::parking, State::crashed};
const State kResultPages[] = {State::completed, State::failed, State::continueOffer,
                              State::luckyBoxes};
// Decides in Allowed whether a replayed step keeps the replay's speed or ends on a page. crashed
// is not a result page, so a replayed crash stays in the playing replay until fail arrives.
bool IsResultPage(State s) {
  return std::find(std::begin(kResultPages), std::end(kResultPages), s) != std::end(kResultPages);
}

// The pair of `from` and `event` must be unique among the rows. The table test keys a map on it,
// so a second row with the same pair would overwrite the first and leave the walked count one
// short.
struct Row {
  Place from;
  Event event;
  Place to;
};

// The allowed steps. A pause remembers where it returns to; leaving remembers what the level
// came to.
const std::vector<Row>& Allowed() {
  static const std::vector<Row> rows = [] {
    // Two rows change a pause from within: start moves {paused, intro} to {paused, playing}, and
    // parkStop does the same to {paused, parking}, so resume then returns to the new state.
    // complete and timeUp have no row from a pause, while fail and crash end it.
    std::vector<Row> r = {
        {At(State::intro), Event::start, At(State::playing)},
        {Paused(State::intro), Event::start, Paused(State::playing)},
        {At(State::intro), Event::pause, Paused(State::intro)},
        {At(State::playing), Event::pause, Paused(State::playing)},
        {At(State::parking), Event::pause, Paused(State::parking)},
        {Paused(State::intro), Event::resume, At(State::intro)},
        {Paused(State::playing), Event::resume, At(State::playing)},
        {Paused(State::parking), Event::resume, At(State::parking)},
        {At(State::playing), Event::parkStart, At(State::parking)},
        {At(State::parking), Event::parkStart, At(State::parking)},
        {At(State::parking), Event::parkStop, At(State::playing)},
        {Paused(State::parking), Event::parkStop, Paused(State::playing)},
        {At(State::intro), Event::complete, At(State::completed)},
        {At(State::playing), Event::complete, At(State::completed)},
        {At(State::parking), Event::complete, At(State::completed)},
        {At(State::intro), Event::fail, At(State::failed)},
        {At(State::playing), Event::fail, At(State::failed)},
        {At(State::parking), Event::fail, At(State::failed)},
        {Paused(State::intro), Event::fail, At(State::failed)},
        {Paused(State::playing), Event::fail, At(State::failed)},
        {Paused(State::parking), Event::fail, At(State::failed)},
        {At(State::intro), Event::crash, At(State::crashed)},
        {At(State::playing), Event::crash, At(State::crashed)},
        {At(State::parking), Event::crash, At(State::crashed)},
        {Paused(State::intro), Event::crash, At(State::crashed)},
        {Paused(State::playing), Event::crash, At(State::crashed)},
        {Paused(State::parking), Event::crash, At(State::crashed)},
        {At(State::crashed), Event::fail, At(State::failed)},
        {At(State::playing), Event::timeUp, At(State::continueOffer)},
        {At(State::parking), Event::timeUp, At(State::continueOffer)},
        {At(State::continueOffer), Event::continuePlay, At(State::playing)},
        {At(State::continueOffer), Event::decline, At(State::failed)},
        {At(State::completed), Event::showLucky, At(State::luckyBoxes)},
    };
    // leaving is an end: rows lead into it and none leads out, so the table test expects each
    // event there to be ignored.
    for (State s : {State::intro, State::playing, State::parking, State::crashed, State::completed,
                    State::failed, State::continueOffer, State::luckyBoxes})
      r.push_back({At(s), Event::leave, Leaving(s)});
    for (State back : {State::intro, State::playing, State::parking})
      r.push_back({Paused(back), Event::leave, Leaving(back)});
    // Replays: built to play one, then the recorded run's own events move it as the rows
    // above move a live run, until its result shows on the replay's page.
    r.push_back({At(State::intro), Event::watch, Replay(State::replaying, State::intro)});
    r.push_back({At(State::completed), Event::replay, Leaving(State::completed)});
    r.push_back({At(State::failed), Event::replay, Leaving(State::failed)});
    // A copy, because the loop below appends to r while reading these rows; reading r itself would
    // invalidate the iterators when it grows and would feed replay rows back in.
    const std::vector<Row> live = r;
    for (State speed : kReplaySpeeds) {
      for (State run : kRunPlaces) {
        const Place from = Replay(speed, run);
        r.push_back({from, Event::leave, Leaving(run)});
        // Skipping is one way: it works from normal and slow speed, and at replaySkip both skip
        // and slowMotion are ignored.
        if (speed != State::replaySkip)
          r.push_back({from, Event::skip, Replay(State::replaySkip, run)});
        // slowMotion toggles between two speeds and leaves the run's own state alone, so
        // {replaying, parking} becomes {replaySlow, parking} and back.
        if (speed == State::replaying)
          r.push_back({from, Event::slowMotion, Replay(State::replaySlow, run)});
        if (speed == State::replaySlow)
          r.push_back({from, Event::slowMotion, Replay(State::replaying, run)});
        for (const Row& step : live) {
          // pause is dropped because a replay has none, leave because its row was added above with
          // the run as what is remembered, and watch because the replay is already playing.
          // Copying leave here would add a second row for the same key.
          if (step.from != At(run) || step.event == Event::pause || step.event == Event::leave ||
              step.event == Event::watch)
            continue;
          // From {replaySlow, playing}, parkStart gives {replaySlow, parking}, while complete
          // gives {completed, replaying}: a page forgets the speed, so the three speeds share four
          // pages.
          const Place to = IsResultPage(step.to.state) ? ReplayPage(step.to.state)
                                                       : Replay(speed, step.to.state);
          r.push_back({from, step.event, to});
        }
      }
    }
    for (State page : kResultPages) r.push_back({ReplayPage(page), Event::leave, Leaving(page)});
    r.push_back({ReplayPage(State::completed), Event::replay, Leaving(State::completed)});
    r.push_back({ReplayPage(State::failed), Event::replay, Leaving(State::failed)});
    // decline keeps the second member at replaying, so the failed page that follows is still a
    // replay's; continuePlay has no row here.
    r.push_back({ReplayPage(State::continueOffer), Event::decline, ReplayPage(State::failed)});
    r.push_back({ReplayPage(State::completed), Event::showLucky, ReplayPage(State::luckyBoxes)});
    return r;
  }();
  return rows;
}

// Every place the flow can be in.
std::vector<Place> AllPlaces() {
  std::vector<Place> places;
  // Walking the enum by number means that a state added to LevelFlow is tried too, as At(s)
  // through the last branch, and must ignore every event without a row. It relies on the values
  // running from 0 without gaps.
  for (int i = 0; i < LevelFlow::stateCount; ++i) {
    const State s = static_cast<State>(i);
    if (s == State::paused) {
      for (State back : {State::intro, State::playing, State::parking})
        places.push_back(Paused(back));
    } else if (s == State::leaving) {
      for (State back : {State::intro, State::playing, State::parking, State::crashed,
                         State::completed, State::failed, State::continueOffer, State::luckyBoxes})
        places.push_back(Leaving(back));
    } else if (s == State::replaying || s == State::replaySlow || s == State::replaySkip) {
      for (State run : kRunPlaces) places.push_back(Replay(s, run));
    } else {
      places.push_back(At(s));
    }
  }
  for (State page : kResultPages) places.push_back(ReplayPage(page));
  return places;
}

// Adds the second member in brackets when it differs, so a pause shows what it returns to and a
// replay where its run is.
std::string Describe(Place p) {
  std::string s(LevelFlow::Name(p.state));
  if (p.state != p.back) s += "(" + std::string(LevelFlow::Name(p.back)) + ")";
  return s;
}

TEST(LevelFlow, EveryEventFromEveryPlaceFollowsTheTable) {
  // Plain ints give the map an ordering without asking one of Place. `back` is part of the key
  // because resume from two different pauses leads to two different places.
  auto key = [](Place p, Event e) {
    return std::tuple{static_cast<int>(p.state), static_cast<int>(p.back), static_cast<int>(e)};
  };
  std::map<std::tuple<int, int, int>, Place> table;
  for (const Row& r : Allowed()) table[key(r.from, r.event)] = r.to;
  int walked = 0;
  for (Place from : AllPlaces()) {
    for (int e = 0; e < LevelFlow::eventCount; ++e) {
      const Event event = static_cast<Event>(e);
      const std::optional<Place> got = LevelFlow::Next(from, event);
      const auto want = table.find(key(from, event));
      const std::string what = Describe(from) + " + " + std::string(LevelFlow::Name(event));
      if (want == table.end()) {
        // The message dereferences got, which gtest evaluates just when the expectation fails, and
        // that is when got holds a value.
        EXPECT_FALSE(got) << what << " should be ignored, leads to " << Describe(*got);
      } else {
        ASSERT_TRUE(got) << what << " should lead to " << Describe(want->second);
        EXPECT_EQ(*got, want->second) << what << " leads to " << Describe(*got);
        ++walked;
      }
    }
  }
  // The table has 131 rows: 47 live ones, 76 for playing replays and 8 for replay pages. A row
  // whose `from` AllPlaces does not produce, or a duplicate pair, makes walked smaller.
  EXPECT_EQ(walked, static_cast<int>(Allowed().size()));  // no row names a place that cannot be
}

TEST(LevelFlow, WhatEachPlaceTellsTheRestOfTheLevel) {
  // The outcome of a pause reads "paused" whatever lies beneath, while leaving keeps the outcome
  // of the remembered state, and the lucky boxes still count as completed. Once start has come,
  // the countdown stays started through pause, page and leaving.
  struct Case {
    Place at;
    bool page, countdown;
    const char* outcome;
  } cases[] = {
      {At(State::intro), false, false, "intro"},
      {At(State::playing), false, true, "playing"},
      {At(State::parking), false, true, "playing"},
      {Paused(State::intro), false, false, "paused"},
      {Paused(State::parking), false, true, "paused"},
      {At(State::continueOffer), true, true, "continue offer"},
      {At(State::crashed), true, true, "playing"},  // held on screen; not lost yet
      {At(State::failed), true, true, "failed"},
      {At(State::completed), true, true, "completed"},
      {At(State::luckyBoxes), true, true, "completed"},
      {Leaving(State::intro), false, false, "intro"},
      {Leaving(State::playing), false, true, "playing"},
      {Leaving(State::failed), true, true, "failed"},
      {Leaving(State::luckyBoxes), true, true, "completed"},
  };
  for (const Case& c : cases) {
    LevelFlow flow;
    // Reach the place through the table itself, so every case is a place a level can be in.
    const std::vector<Event> path = [&]() -> std::vector<Event> {
      std::vector<Event> steps;
      // A pause or a leave needs a state to come from, so the path first goes to the state in
      // `back` and adds that event last. {leaving, luckyBoxes} becomes start, complete, showLucky,
      // leave.
      State settled =
          c.at.state == State::paused || c.at.state == State::leaving ? c.at.back : c.at.state;
      switch (settled) {
        case State::intro:
          break;
        case State::playing:
          steps = {Event::start};
          break;
        case State::parking:
          steps = {Event::start, Event::parkStart};
          break;
        case State::continueOffer:
          steps = {Event::start, Event::timeUp};
          break;
        case State::crashed:
          steps = {Event::start, Event::crash};
          break;
        case State::failed:
          steps = {Event::start, Event::fail};
          break;
        case State::completed:
          steps = {Event::start, Event::complete};
          break;
        case State::luckyBoxes:
          steps = {Event::start, Event::complete, Event::showLucky};
          break;
        default:
          break;
      }
      if (c.at.state == State::paused) steps.push_back(Event::pause);
      if (c.at.state == State::leaving) steps.push_back(Event::leave);
      return steps;
    }();
    for (Event e : path) ASSERT_TRUE(flow.Go(e)) << Describe(c.at) << ": " << LevelFlow::Name(e);
    ASSERT_EQ(flow.place(), c.at);
    EXPECT_EQ(flow.pageShowing(), c.page) << Describe(c.at);
    EXPECT_EQ(flow.countdownStarted(), c.countdown) << Describe(c.at);
    EXPECT_EQ(flow.outcome(), c.outcome) << Describe(c.at);
  }
}

// A replay through the table: built to play, the flight ends, slowed, parked, hurried by the
// back key, completed: the run's page is a replay's page, and nothing of it is stored.
TEST(LevelFlow, AReplayFollowsItsRunAndEndsOnItsPage) {
  // The steps run on one flow, so their order matters: each starts where the last one ended.
  // countdown turns true with start, and playing turns false with complete, when the page takes
  // the place of the speed.
  struct Step {
    Event event;
    Place at;
    bool page, countdown, playing;
    const char* outcome;
  } steps[] = {
      {Event::watch, Replay(State::replaying, State::intro), false, false, true, "intro"},
      {Event::start, Replay(State::replaying, State::playing), false, true, true, "playing"},
      {Event::slowMotion, Replay(State::replaySlow, State::playing), false, true, true, "playing"},
      {Event::parkStart, Replay(State::replaySlow, State::parking), false, true, true, "playing"},
      {Event::skip, Replay(State::replaySkip, State::parking), false, true, true, "playing"},
      {Event::complete, ReplayPage(State::completed), true, true, false, "completed"},
      {Event::replay, Leaving(State::completed), true, true, false, "completed"},
  };
  LevelFlow flow;
  EXPECT_FALSE(flow.replay());
  for (const Step& s : steps) {
    ASSERT_TRUE(flow.Go(s.event)) << LevelFlow::Name(s.event);
    EXPECT_EQ(flow.place(), s.at) << Describe(s.at);
    EXPECT_EQ(flow.pageShowing(), s.page) << Describe(s.at);
    EXPECT_EQ(flow.countdownStarted(), s.countdown) << Describe(s.at);
    EXPECT_EQ(flow.replayPlaying(), s.playing) << Describe(s.at);
    EXPECT_EQ(flow.outcome(), s.outcome) << Describe(s.at);
    if (s.at.state != State::leaving) {
      EXPECT_TRUE(flow.replay()) << Describe(s.at);
    }
  }
}

// A crash in a replay is held on screen as in the run; the viewer can neither pause it nor
// take the offer of more time when the recorded run ran out of it.
TEST(LevelFlow, AReplayIsNotPausedAndOffersNoWayOn) {
  LevelFlow crashed;
  for (Event e : {Event::watch, Event::start, Event::crash}) ASSERT_TRUE(crashed.Go(e));
  EXPECT_TRUE(crashed.pageShowing());
  EXPECT_FALSE(crashed.Go(Event::pause));
  ASSERT_TRUE(crashed.Go(Event::fail));
  EXPECT_EQ(crashed.place(), ReplayPage(State::failed));

  LevelFlow outOfTime;
  for (Event e : {Event::watch, Event::start, Event::timeUp}) ASSERT_TRUE(outOfTime.Go(e));
  EXPECT_EQ(outOfTime.place(), ReplayPage(State::continueOffer));
  // The refused event leaves the flow on the offer, which is why decline still works next.
  EXPECT_FALSE(outOfTime.Go(Event::continuePlay));
  ASSERT_TRUE(outOfTime.Go(Event::decline));
  EXPECT_EQ(outOfTime.place(), ReplayPage(State::failed));
  EXPECT_TRUE(outOfTime.replay());
}

TEST(LevelFlow, AnIgnoredEventChangesNothing) {
  LevelFlow flow;
  ASSERT_TRUE(flow.Go(Event::start));
  ASSERT_TRUE(flow.Go(Event::complete));
  const Place before = flow.place();
  // From a live completed page the table lists showLucky, leave and replay, so each of these must
  // be refused, a second complete included.
  for (Event late : {Event::crash, Event::fail, Event::timeUp, Event::complete, Event::continuePlay,
                     Event::pause})
    EXPECT_FALSE(flow.Go(late)) << LevelFlow::Name(late);
  EXPECT_EQ(flow.place(), before);
}

}  // namespace
