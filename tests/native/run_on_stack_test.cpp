#include "platform/run_on_stack.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <stdexcept>

namespace {

// About a kilobyte of stack per level, which no optimiser can fold away.
std::size_t Descend(std::size_t levels) {
  volatile char frame[1024] = {};
  if (levels == 0) return 0;
  return 1 + Descend(levels - 1) + frame[levels % sizeof(frame)];
}

TEST(RunOnStack, WorkGetsTheStackAskedForAndTheCallerWaits) {
  // 16 MB deep: more than a process's first thread has.
  std::size_t reached = 0;
  EXPECT_TRUE(RunOnStack(std::size_t{128} << 20, [&] { reached = Descend(16384); }));
  EXPECT_EQ(reached, 16384u);
}

TEST(RunOnStack, WhatWorkThrowsIsThrownToTheCaller) {
  EXPECT_THROW(RunOnStack(1 << 20, [] { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_THROW(RunOnStack(1 << 20, [] { throw std::runtime_error("x"); }), std::runtime_error);
}

}  // namespace
