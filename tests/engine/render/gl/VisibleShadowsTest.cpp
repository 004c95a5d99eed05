// Which blob-shadow patches a view is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/gl/VisibleShadows.h"

using namespace engine;

namespace {

// A square patch of half-width `half` on the ground at (x, z), its corners in turn.
void Patch(std::vector<BlobVertex>& out, float x, float z, float half) {
  // Going round the square, each corner serves twice: scaled by half as the offset on the ground,
  // and unscaled as the vertex's second member. With z = -16 and half = 4 the corners lie at z =
  // -20 and z = -12.
  const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& c : corners)
    out.push_back({{x + c[0] * half, 0, z + c[1] * half}, {c[0], c[1]}, {0, 0}, 0.5f});
}

}  // namespace

// Each case puts its patch second, after one that is out of view, so a right answer is a single
// run starting at 1. That shows runs index the whole list and do not begin at a hidden patch.
TEST(VisibleShadowsTest, PatchesOutsideTheViewAreLeftOutWhole) {
  const Vec3 eye{0, 10, -20};
  const Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 500.0f) *
                              glm::lookAtLH(eye, Vec3{0, 0, 0}, Vec3{0, 1, 0});
  // The edge case in numbers: the eye looks about 27 degrees down and half the field of view is
  // about 29, so the view's lower limit is near 55. The patch's centre at z = -16 is 68 degrees
  // down, outside, but its far edge at z = -12 is 51 down, inside.
  const struct {
    const char* what;
    float x, z, half;
    bool sent;
  } cases[] = {
      {"in front", 0, 0, 1, true},
      {"behind the camera", 0, -60, 1, false},
      {"far to the side", 200, 0, 1, false},
      {"its centre below the view, its edge in", 0, -16, 4, true},
      {"wider than the view", 0, 0, 400, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BlobVertex> all;
    Patch(all, 0, -300, 1);  // never seen, behind the camera
    Patch(all, c.x, c.z, c.half);
    constexpr size_t n = BlobShadows::kPatchVertices;
    const std::vector<Vec4> circles = {BlobShadows::CircleOf(&all[0]),
                                       BlobShadows::CircleOf(&all[n])};
    VisibleShadows shadows;
    const auto& sent = shadows.Pick(circles, {}, viewProjection);
    // The size is asserted, not just expected, because sent[0] is read next.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent[0].first, 1u) << "the patch itself";
      EXPECT_EQ(sent[0].count, 1u);
    }
  }
}

TEST(VisibleShadowsTest, ShortGapsAreDrawnOverAndLongOnesSplitTheRuns) {
  const Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 500.0f) *
                              glm::lookAtLH(Vec3{0, 10, -20}, Vec3{0, 0, 0}, Vec3{0, 1, 0});
  // Seen (s) or behind the camera (-), patch by patch.
  const std::string look = "ss-s----s--";
  std::vector<BlobVertex> all;
  for (char c : look) Patch(all, 0, c == 's' ? 0 : -300, 1);
  std::vector<Vec4> circles;
  for (size_t i = 0; i < look.size(); ++i)
    circles.push_back(BlobShadows::CircleOf(&all[i * BlobShadows::kPatchVertices]));
  // Place 9 follows the last seen patch and is hidden already, so a negative radius must leave the
  // second run at one patch.
  circles[9].w = -1;  // shows nothing
  VisibleShadows shadows;
  const std::vector<PatchRun>& runs = shadows.Pick(circles, {}, viewProjection);
  // The expected runs hold only for this range: the gap of one at place 2 must be bridged, the gap
  // of four at places 4 to 7 must split.
  static_assert(VisibleShadows::kBridge >= 1 && VisibleShadows::kBridge < 4);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, 0u);
  EXPECT_EQ(runs[0].count, 4u) << "the hidden one between is drawn with them";
  EXPECT_EQ(runs[1].first, 8u);
  EXPECT_EQ(runs[1].count, 1u);
}

// One change of the patches on, in the same view, only the changed ones are looked at again;
// the runs must be those of a pick afresh.
TEST(VisibleShadowsTest, ARepickInTheSameViewMatchesOneAfresh) {
  const Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 500.0f) *
                              glm::lookAtLH(Vec3{0, 10, -20}, Vec3{0, 0, 0}, Vec3{0, 1, 0});
  std::vector<Vec4> circles(8, Vec4(0, 0, 0, 1));
  for (size_t i = 4; i < 8; ++i) circles[i] = Vec4(0, 0, -300, 1);  // behind the camera
  VisibleShadows kept;
  // This pick gives the kept object its starting state at revision 1, which the first change below
  // builds on.
  kept.Pick(circles, {1, 0, nullptr}, viewProjection);
  const struct {
    const char* what;
    uint32_t place;
    Vec4 circle;
  } moves[] = {{"one goes out of view", 1, {0, 0, -300, 1}},
               {"one comes into view", 6, {0, 0, 0, 1}},
               {"one stops showing", 0, {0, 0, 0, -1}},
               {"one moves and stays in view", 2, {1, 0, 1, 1}}};
  uint64_t revision = 1;
  // The moves add up, since circles is never put back: the places seen go from 0, 2, 3 to 0, 2, 3,
  // 6 and then 2, 3, 6.
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    circles[m.place] = m.circle;
    const std::vector<uint32_t> places = {m.place};
    const PatchChanges changes{revision + 1, revision, &places};
    ++revision;
    const std::vector<PatchRun> runs = kept.Pick(circles, changes, viewProjection);
    VisibleShadows fresh;
    const std::vector<PatchRun>& want = fresh.Pick(circles, {}, viewProjection);
    ASSERT_EQ(runs.size(), want.size());
    for (size_t r = 0; r < want.size(); ++r) {
      EXPECT_EQ(runs[r].first, want[r].first);
      EXPECT_EQ(runs[r].count, want[r].count);
    }
  }
}

// The runs, however the seen patches fall, are those of a walk patch by patch.
TEST(VisibleShadowsTest, RunsMatchAWalkPatchByPatchForAnyPattern) {
  const Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 500.0f) *
                              glm::lookAtLH(Vec3{0, 10, -20}, Vec3{0, 0, 0}, Vec3{0, 1, 0});
  // A fixed seed and wrapping unsigned arithmetic give the same patterns on each run.
  uint32_t seed = 7;
  for (int pattern = 0; pattern < 200; ++pattern) {
    const uint32_t n = 1 + pattern % 41;
    std::vector<Vec4> circles(n);
    std::vector<bool> seen(n);
    for (uint32_t i = 0; i < n; ++i) {
      seed = seed * 1103515245 + 12345;
      // The divisor runs from 1 to 5: at 1 the remainder is always 0 and nothing is seen, at 5
      // about four in five are.
      seen[i] = ((seed >> 16) % (1 + pattern % 5)) != 0;  // from mostly hidden to mostly seen
      circles[i] = seen[i] ? Vec4(0, 0, 0, 1) : Vec4(0, 0, -300, 1);
    }
    std::vector<PatchRun> want;
    for (uint32_t i = 0; i < n; ++i) {
      if (!seen[i]) continue;
      // The difference is the number of hidden patches since the last run's end. With a run of
      // places 0 and 1 and i = 3 it is 1, so the run is stretched to count 4, hidden place 2
      // included.
      if (!want.empty() && i - (want.back().first + want.back().count) <= VisibleShadows::kBridge)
        want.back().count = i + 1 - want.back().first;
      else
        want.push_back({i, 1});
    }
    VisibleShadows shadows;
    const std::vector<PatchRun>& runs = shadows.Pick(circles, {}, viewProjection);
    ASSERT_EQ(runs.size(), want.size()) << "pattern " << pattern;
    for (size_t r = 0; r < want.size(); ++r) {
      EXPECT_EQ(runs[r].first, want[r].first) << "pattern " << pattern;
      EXPECT_EQ(runs[r].count, want[r].count) << "pattern " << pattern;
    }
  }
}
