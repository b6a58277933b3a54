// A MainWindow driven by an arbitrary script of edits and clicks, with a
// fake desktop. The input is read line by line:
//   !N        click CommandN (N = 1..6; any other byte picks one too)
//   #         make starting the calculator fail, or succeed again
//   L         the load handler
//   N[*K]:T   set TextN to T (lenient UTF-8, with \n \r \t \0 \\ escapes),
//             repeated K times; any other first byte picks a field too
// After every step the view shows exactly what the model holds, and after
// every click:
//   - a failed click changed nothing and raised only what that button can
//     raise, with a message for the user;
//   - a calculation wrote at most one field, of its own group, the first
//     unknown in the order it solves them, and only when it succeeded;
//   - every text not written kept its exact content;
//   - the text written is a plain number that reads back as a finite value.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/failure_message.h"
#include "app/form_layout.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "calc/field_value.h"
#include "calc/solve.h"
#include "fuzz/fuzz_text.h"

namespace rescalc::fuzz {
namespace {

using Texts = std::array<std::u16string, kFieldCount>;

// Longest text a script line can set, in UTF-16 units.
constexpr std::size_t kMaxText = 1 << 12;

class FakeDesktop : public Platform, public FieldView {
 public:
  void StartProgram(std::u16string_view program, ShowState show) override {
    FUZZ_CHECK(program == kCalculatorProgram);
    FUZZ_CHECK(show == ShowState::MinimizedWithFocus);
    if (fail_start) {
      throw ProgramStartError(ProgramStartError::Reason::NotFound, std::u16string(program));
    }
    ++started;
  }
  void ShowAboutWindow() override { ++about_shown; }
  void EndApplication() override { ++ended; }
  void ShowFieldText(Field field, const std::u16string& text) override {
    shown.emplace_back(field, text);
    mirror[FieldIndex(field)] = text;
  }

  bool fail_start = false;
  int started = 0;
  int about_shown = 0;
  int ended = 0;
  std::vector<std::pair<Field, std::u16string>> shown;  // since the last step
  Texts mirror;                                         // what the view shows
};

Texts Snapshot(const MainWindow& window) {
  Texts texts;
  for (const Field field : kAllFields) texts[FieldIndex(field)] = window.FieldText(field);
  return texts;
}

struct Reading {
  bool refused = false;
  FieldValueError::Reason reason{};
  double value = 0;
};

// A field's text as a calculation reads it: its unit must be of the
// field's kind.
Reading Read(const std::u16string& text, Field field) {
  Reading reading;
  try {
    reading.value = ReadFieldValue(text, QuantityOf(field));
  } catch (const FieldValueError& error) {
    reading.refused = true;
    reading.reason = error.reason();
  }
  return reading;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// An excerpt quoted in a message: at most 20 characters and an ellipsis,
// no control characters, no broken surrogate pair.
void CheckExcerpt(const std::u16string& excerpt, const std::u16string& text) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < excerpt.size(); ++i, ++chars) {
    const char16_t c = excerpt[i];
    FUZZ_CHECK(c >= 0x20 && c != 0x7F);
    if (c >= 0xD800 && c <= 0xDBFF) {
      FUZZ_CHECK(i + 1 < excerpt.size() && excerpt[i + 1] >= 0xDC00 && excerpt[i + 1] <= 0xDFFF);
      ++i;
    } else {
      FUZZ_CHECK(!IsSurrogate(c));
    }
  }
  FUZZ_CHECK(chars <= 21);
  // A text of more than 20 characters is cut, and the cut is shown.
  if (text.size() > 40) FUZZ_CHECK(chars == 21 && excerpt.ends_with(u"…"));
  if (text.size() <= 20) FUZZ_CHECK(excerpt.size() <= text.size());
}

// The fields a calculation button reads, in the order it reads them, and
// the order in which it looks for the unknown.
struct Group {
  std::vector<Field> read_order;
  std::vector<Field> solve_order;
};

std::optional<Group> GroupOf(Command command) {
  if (command == Command::Command1) {
    return Group{{Field::Text1, Field::Text2, Field::Text3},
                 {Field::Text1, Field::Text2, Field::Text3}};
  }
  if (command == Command::Command2) {
    return Group{{Field::Text4, Field::Text5, Field::Text6, Field::Text7},
                 {Field::Text6, Field::Text7, Field::Text4, Field::Text5}};
  }
  return std::nullopt;
}

class Session {
 public:
  Session() : window_(desktop_, desktop_) { desktop_.mirror = Snapshot(window_); }

  void SetText(Field field, std::u16string text) {
    desktop_.shown.clear();
    const std::u16string expected = text;
    const Texts before = Snapshot(window_);
    window_.SetFieldText(field, std::move(text));
    FUZZ_CHECK(window_.FieldText(field) == expected);
    FUZZ_CHECK(desktop_.shown.size() == 1 && desktop_.shown[0].first == field);
    Texts after = before;
    after[FieldIndex(field)] = expected;
    FUZZ_CHECK(Snapshot(window_) == after);
    CheckView();
  }

  void Load() {
    desktop_.shown.clear();
    window_.Load();
    FUZZ_CHECK(Snapshot(window_) == Texts{});
    FUZZ_CHECK(desktop_.shown.size() == kFieldCount);
    CheckView();
  }

  void ToggleStartFailure() { desktop_.fail_start = !desktop_.fail_start; }

  void Click(Command command) {
    desktop_.shown.clear();
    const Texts before = Snapshot(window_);
    const int started = desktop_.started;
    const int about_shown = desktop_.about_shown;
    const int ended = desktop_.ended;
    const std::optional<Group> group = GroupOf(command);

    std::exception_ptr failure;
    try {
      window_.Click(command);
    } catch (const FieldInputError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(group.has_value());
      CheckFieldError(*group, before, error);
    } catch (const ArithmeticFault&) {
      failure = std::current_exception();
      FUZZ_CHECK(group.has_value());
      // Only after every field of the group was read.
      for (const Field field : group->read_order) {
        FUZZ_CHECK(!Read(before[FieldIndex(field)], field).refused);
      }
    } catch (const ProgramStartError&) {
      failure = std::current_exception();
      FUZZ_CHECK(command == Command::Command4 && desktop_.fail_start);
    }
    // Anything else leaves this function and ends the run as a crash.

    const Texts after = Snapshot(window_);
    if (failure) {
      FUZZ_CHECK(after == before);
      FUZZ_CHECK(desktop_.shown.empty());
      const std::u16string message = FailureMessage(failure);
      FUZZ_CHECK(!message.empty() && message != FailureMessage(std::make_exception_ptr(0)));
    } else if (group) {
      CheckCalculation(*group, before, after);
    } else {
      FUZZ_CHECK(command != Command::Command4 || !desktop_.fail_start);
      if (command == Command::Command3) {
        FUZZ_CHECK(after == Texts{});
      } else {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(desktop_.shown.empty());
      }
    }
    FUZZ_CHECK(desktop_.started == started + (command == Command::Command4 && !failure ? 1 : 0));
    FUZZ_CHECK(desktop_.about_shown == about_shown + (command == Command::Command5 ? 1 : 0));
    FUZZ_CHECK(desktop_.ended == ended + (command == Command::Command6 ? 1 : 0));
    CheckView();
  }

 private:
  // The field named is the first of the group, in reading order, whose
  // text is refused, and for the same reason.
  static void CheckFieldError(const Group& group, const Texts& before,
                              const FieldInputError& error) {
    for (const Field field : group.read_order) {
      const Reading reading = Read(before[FieldIndex(field)], field);
      if (field == error.field()) {
        FUZZ_CHECK(reading.refused && reading.reason == error.reason());
        CheckExcerpt(error.excerpt(), before[FieldIndex(field)]);
        return;
      }
      FUZZ_CHECK(!reading.refused);
    }
    FUZZ_CHECK(!"the field named is not one of the group");
  }

  void CheckCalculation(const Group& group, const Texts& before, const Texts& after) {
    std::optional<Field> first_unknown;
    for (const Field field : group.solve_order) {
      const Reading reading = Read(before[FieldIndex(field)], field);
      FUZZ_CHECK(!reading.refused);
      if (!first_unknown && IsUnknown(reading.value)) first_unknown = field;
    }
    FUZZ_CHECK(desktop_.shown.size() <= 1);
    if (desktop_.shown.empty()) {
      FUZZ_CHECK(!first_unknown.has_value());
      FUZZ_CHECK(after == before);
      return;
    }
    const auto& [written, text] = desktop_.shown.front();
    FUZZ_CHECK(first_unknown == written);
    for (const Field field : kAllFields) {
      if (field != written) FUZZ_CHECK(after[FieldIndex(field)] == before[FieldIndex(field)]);
    }
    FUZZ_CHECK(after[FieldIndex(written)] == text);
    // A number as WriteFieldValue writes a finite value: an infinity or a
    // NaN would come out as letters, which read back as the unknown.
    bool has_digit = false;
    for (const char16_t c : text) {
      has_digit = has_digit || (c >= u'0' && c <= u'9');
      FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e');
    }
    FUZZ_CHECK(has_digit);
    const Reading reading = Read(text, written);
    FUZZ_CHECK(!reading.refused && std::isfinite(reading.value));
  }

  void CheckView() const { FUZZ_CHECK(desktop_.mirror == Snapshot(window_)); }

  FakeDesktop desktop_;
  MainWindow window_;
};

// The text of a "set field" line after its escapes are undone.
std::u16string Unescape(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != '\\' || i + 1 == size) {
      bytes.push_back(data[i]);
      continue;
    }
    switch (data[++i]) {
      case 'n': bytes.push_back('\n'); break;
      case 'r': bytes.push_back('\r'); break;
      case 't': bytes.push_back('\t'); break;
      case '0': bytes.push_back('\0'); break;
      default: bytes.push_back(data[i]); break;
    }
  }
  return DecodeLenientUtf8(bytes.data(), bytes.size());
}

void RunLine(Session& session, const std::uint8_t* line, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t op = line[0];
  if (op == '!') {
    const std::uint8_t which = size > 1 ? line[1] : '1';
    session.Click(static_cast<Command>((which - '1' + 256) % 6));
    return;
  }
  if (op == '#') return session.ToggleStartFailure();
  if (op == 'L') return session.Load();

  const Field field = kAllFields[static_cast<std::size_t>(op - '1' + 256) % kFieldCount];
  std::size_t i = 1;
  std::size_t repeat = 1;
  if (i < size && line[i] == '*') {
    repeat = 0;
    for (++i; i < size && line[i] >= '0' && line[i] <= '9'; ++i) {
      repeat = std::min<std::size_t>(repeat * 10 + (line[i] - '0'), kMaxText);
    }
  }
  if (i < size && line[i] == ':') ++i;
  const std::u16string unit = Unescape(line + i, size - i);
  std::u16string text;
  for (std::size_t k = 0; k < repeat && text.size() + unit.size() <= kMaxText; ++k) text += unit;
  session.SetText(field, std::move(text));
}

}  // namespace
}  // namespace rescalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rescalc::fuzz::Session session;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      rescalc::fuzz::RunLine(session, data + start, i - start);
      start = i + 1;
    }
  }
  return 0;
}
