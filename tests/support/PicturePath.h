#pragma once
// Where a picture test writes what it shoots: a file named after the test, its parameter and
// the process, so tests that run side by side (ctest -j) never read each other's picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace testsupport {

inline std::string PicturePath(const std::string& name) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string id = info ? std::string(info->test_suite_name()) + "." + info->name() : "picture";
  for (char& c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  return ::testing::TempDir() + id + "_" + name + "_" + std::to_string(getpid()) + ".png";
}

}  // namespace testsupport
