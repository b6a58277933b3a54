#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/model/main_window.h"
#include "tests/fake_desktop.h"
#include "tests/test_support.h"

namespace rescalc {

// The model over a recording desktop, for the tests of what a user does
// to it: type, then click or choose from a menu.
class ModelTest : public testing::Test {
 protected:
  void Type(const Texts& texts) { rescalc::Type(window, texts); }
  Texts Fields() const { return Snapshot(window); }
  // Runs `action`, expecting it to fail, and returns the message a user
  // would see; a test failure if it did not fail.
  template <class Action>
  std::u16string FailureOf(Action action) {
    const std::optional<std::u16string> message = MessageOf(action);
    if (!message) ADD_FAILURE() << "the action did not fail";
    return message.value_or(std::u16string());
  }

  FakeDesktop desktop;
  MainWindow window{desktop, desktop};
};

}  // namespace rescalc
