// Runs a call that must end the program (with seams::ThrowOnEnd on) and returns how it ended.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "platform/TestSeams.h"

template <typename F>
seams::ProgramEnded EndOf(F&& call) {
  try {
    std::forward<F>(call)();
  } catch (const seams::ProgramEnded& e) {
    return e;
  }
  ADD_FAILURE() << "the program did not end";
  return seams::ProgramEnded(-1, "");
}
