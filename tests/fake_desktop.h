#pragma once

// The desktop and the view as the model's tests see them: a Platform and
// a FieldView that record every call, for the core tests, the benchmarks,
// the fuzz targets and the Qt tests alike. Nothing here depends on a test
// framework.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "app/model/platform.h"
#include "calc/field.h"

namespace rescalc {

// The seven field texts, Text1 first.
using Texts = std::array<std::u16string, kFieldCount>;

// Every field's text as the model holds it.
inline Texts Snapshot(const MainWindow& window) {
  Texts texts;
  for (const Field field : kAllFields) texts[FieldIndex(field)] = window.FieldText(field);
  return texts;
}

// Types `texts` into the fields, as the user would: the view already
// shows them, so nothing is shown back.
inline void Type(MainWindow& window, const Texts& texts) {
  for (const Field field : kAllFields) window.EditFieldText(field, texts[FieldIndex(field)]);
}

class FakeDesktop : public Platform, public FieldView {
 public:
  void StartProgram(std::u16string_view program, ShowState show) override {
    if (fail_start) {
      refused.emplace_back(program, show);
      throw ProgramStartError(ProgramStartError::Reason::NotFound, std::u16string(program));
    }
    started.emplace_back(program, show);
  }
  void ShowAboutWindow() override { ++about_shown; }
  void EndApplication() override { ++ended; }
  void ShowFieldText(Field field, const std::u16string& text) override {
    shown.emplace_back(field, text);
    view[FieldIndex(field)] = text;
  }

  // Makes StartProgram fail, as when no calculator is installed.
  bool fail_start = false;
  // The programs started, and the ones asked for while fail_start was set.
  std::vector<std::pair<std::u16string, ShowState>> started;
  std::vector<std::pair<std::u16string, ShowState>> refused;
  // Every text the model showed, in order.
  std::vector<std::pair<Field, std::u16string>> shown;
  // The texts a view would show after those calls.
  Texts view;
  int about_shown = 0;
  int ended = 0;
};

}  // namespace rescalc
