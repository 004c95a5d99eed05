#pragma once
// The frame times for the loop that steps the game (the window's, the headless run's, a
// test's host). While a replay plays, its recorded frames run with their recorded lengths:
// back to back when headless, and in a window kept to the clock at the replay's speed (a
// display frame with no recorded frame due lasts 0 and only draws). A hurried replay runs
// several of its frames in one display frame.
namespace game {

struct ReplayClock {
  // How long the next frame lasts; `real` when no replay is playing.
  static float NextFrame(float real, bool paced);
  // Further frames to run at once, back to back (a hurried replay); each asks NextFrame.
  static int ExtraFrames();
  // Windows keep the frame clock on a grid of this step so that a recorded frame's length is
  // a whole number of steps; the remainder carries into the next frame.
  static constexpr float kWindowUnit = 1.0f / 240;
  static float OnWindowGrid(float real);

 private:
  static inline double carry_ = 0;    // window time not yet given to a frame
  static inline double pending_ = 0;  // replay time due but not yet played
};

}  // namespace game
