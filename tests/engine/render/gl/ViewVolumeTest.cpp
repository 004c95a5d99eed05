// Which spheres a view can see: the four-at-a-time walk agrees with the test of one sphere.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/gl/ViewVolume.h"

using namespace engine;

TEST(ViewVolume, ManySpheresAgreeWithOneAtATime) {
  const Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 300.0f) *
                              glm::lookAtLH(Vec3{0, 10, -20}, Vec3{0, 0, 0}, Vec3{0, 1, 0});
  Vec4 planes[6];
  ViewPlanes(viewProjection, planes);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(-150, 150), size(-0.5f, 6);
  // 1003 spheres: the walk's last ones do not fill a group of four; some have no radius.
  std::vector<Vec4> spheres;
  for (int i = 0; i < 1003; ++i)
    spheres.emplace_back(at(random), at(random) / 5, at(random), size(random));
  spheres.emplace_back(0, 0, 0, -1);  // a free slot right in front of the eye
  std::vector<uint8_t> in(spheres.size(), 7);
  const int seen = SpheresInView(planes, spheres.data(), spheres.size(), in.data());
  int expected = 0, outside = 0;
  for (size_t i = 0; i < spheres.size(); ++i) {
    const Vec4 s = spheres[i];
    const bool one = s.w >= 0 && InView(planes, Vec3(s), s.w);
    ASSERT_EQ(in[i], one ? 1 : 0) << "sphere " << i;
    expected += one;
    outside += !one;
  }
  EXPECT_EQ(seen, expected);
  EXPECT_GT(expected, 20) << "some in view";
  EXPECT_GT(outside, 20) << "some not";
  EXPECT_EQ(in.back(), 0) << "no radius, never seen";
}
