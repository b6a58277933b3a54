#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// A program that the platform could not start, and why. The front-ends
// say what happened; app/text/failure_message.cpp words it for the user.
class ProgramStartError : public std::runtime_error {
 public:
  enum class Reason {
    NotFound,      // no such program where the platform looks
    AccessDenied,  // found, but the user may not run it
    NotAProgram,   // found, but not a program this system can run
    Failed,        // the system refused to start it, with `code`
  };

  // `program` is the program asked for, or the file found for it.
  // `searched` lists the programs looked for in its place, when the
  // platform stands other programs in for it (the Linux calculators).
  ProgramStartError(Reason reason, std::u16string program,
                    std::vector<std::u16string> searched = {}, long code = 0);

  [[nodiscard]] Reason reason() const noexcept { return reason_; }
  [[nodiscard]] const std::u16string& program() const noexcept { return program_; }
  [[nodiscard]] const std::vector<std::u16string>& searched() const noexcept { return searched_; }
  [[nodiscard]] long code() const noexcept { return code_; }

 private:
  Reason reason_;
  std::u16string program_;
  std::vector<std::u16string> searched_;
  long code_;
};

}  // namespace rescalc
