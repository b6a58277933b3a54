#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/field.h"

namespace rescalc {

// How a started program's window first appears (the Win32 show states).
enum class ShowState : int { Normal = 1, MinimizedWithFocus = 2 };

// What the window model asks of the desktop. Each front-end implements it;
// the tests use a fake.
class Platform {
 public:
  virtual ~Platform() = default;

  // Starts `program` without waiting for it. Throws ProgramStartError when
  // it cannot be started.
  virtual void StartProgram(std::u16string_view program, ShowState show) = 0;
  // Shows the About window (one instance, modeless).
  virtual void ShowAboutWindow() = 0;
  // Ends the application; no further handler runs.
  virtual void EndApplication() = 0;
};

// Where the model shows a field's new text: the front-end's text control.
class FieldView {
 public:
  virtual ~FieldView() = default;
  virtual void ShowFieldText(Field field, const std::u16string& text) = 0;
};

// A program that the platform could not start. `detail` says why, in
// Chinese, or is empty.
class ProgramStartError : public std::runtime_error {
 public:
  ProgramStartError(std::u16string program, std::u16string detail);
  [[nodiscard]] const std::u16string& program() const noexcept { return program_; }
  [[nodiscard]] const std::u16string& detail() const noexcept { return detail_; }

 private:
  std::u16string program_;
  std::u16string detail_;
};

}  // namespace rescalc
