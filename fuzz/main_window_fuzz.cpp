// A MainWindow driven by an arbitrary script of edits and clicks, with a
// fake desktop. The input is read line by line:
//   !N        click CommandN (N = 1..6; any other byte picks one too)
//   #         make starting the calculator fail, or succeed again
//   L         the load handler
//   sNX       apply the standard value of series X (0..5, E6..E192) to TextN
//   cNX       apply the 串并联组合 of series X to TextN
//   N[*K]:T   type T into TextN (lenient UTF-8, with \n \r \t \0 \\
//             escapes), repeated K times; any other first byte picks a
//             field too
// After every step the view shows exactly what the model holds: an edit
// is stored and not shown back, and every field a handler writes is shown
// once, with the text stored. After every click:
//   - a failed click changed nothing and raised only what that button can
//     raise, with a message for the user;
//   - a calculation wrote at most one field, of its own group, the first
//     unknown in the order it solves them, and only when it succeeded;
//   - every text not written kept its exact content;
//   - the text written is a plain number that reads back as a finite value.
// After applying a standard value, it either changed nothing and raised why
// (a voltage field, no positive number, none in range, unreadable text), or
// wrote only that field, with the series' value nearest to its number;
// after applying a combination, it either changed nothing and raised why,
// or wrote only that field, with what the best combination makes.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/form/form_layout.h"
#include "app/model/main_window.h"
#include "app/model/platform.h"
#include "app/text/failure_message.h"
#include "calc/combinations.h"
#include "calc/field_value.h"
#include "calc/solve.h"
#include "calc/standard_values.h"
#include "fuzz/fuzz_text.h"
#include "tests/fake_desktop.h"

namespace rescalc::fuzz {
namespace {

// Longest text a script line can set, in UTF-16 units.
constexpr std::size_t kMaxText = 1 << 12;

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

// The program the calculator button asks for, and how.
const std::pair<std::u16string, ShowState> kCalculatorStart{kCalculatorProgram,
                                                            ShowState::MinimizedWithFocus};

class Session {
 public:
  // The view starts out showing the texts the model starts with.
  Session() : window_(desktop_, desktop_) { desktop_.view = Snapshot(window_); }

  // The user types `text` into `field`: the view shows it already, so the
  // session puts it there itself, and the model only stores it.
  void Edit(Field field, std::u16string text) {
    desktop_.shown.clear();
    Texts expected = Snapshot(window_);
    expected[FieldIndex(field)] = text;
    desktop_.view[FieldIndex(field)] = text;
    window_.EditFieldText(field, std::move(text));
    FUZZ_CHECK(Snapshot(window_) == expected);
    FUZZ_CHECK(desktop_.shown.empty());
    CheckView();
  }

  void Load() {
    desktop_.shown.clear();
    window_.Load();
    FUZZ_CHECK(Snapshot(window_) == Texts{});
    CheckShownOnce(kAllFields);
    CheckView();
  }

  void ToggleStartFailure() { desktop_.fail_start = !desktop_.fail_start; }

  void Click(Command command) {
    desktop_.shown.clear();
    const Texts before = Snapshot(window_);
    const std::size_t started = desktop_.started.size();
    const std::size_t refused = desktop_.refused.size();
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
    } catch (const ProgramStartError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(command == Command::Command4 && desktop_.fail_start);
      FUZZ_CHECK(error.program() == kCalculatorProgram);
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
        CheckShownOnce(kAllFields);
      } else {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(desktop_.shown.empty());
      }
    }
    // The calculator is asked for once, minimized with the focus, on a
    // click of its own button only.
    const bool start = command == Command::Command4;
    FUZZ_CHECK(desktop_.started.size() == started + (start && !failure ? 1 : 0));
    FUZZ_CHECK(desktop_.refused.size() == refused + (start && failure ? 1 : 0));
    if (start) {
      FUZZ_CHECK((failure ? desktop_.refused : desktop_.started).back() == kCalculatorStart);
    }
    FUZZ_CHECK(desktop_.about_shown == about_shown + (command == Command::Command5 ? 1 : 0));
    FUZZ_CHECK(desktop_.ended == ended + (command == Command::Command6 ? 1 : 0));
    CheckView();
  }

  void ApplyStandardValue(Field field, StandardSeries series) {
    desktop_.shown.clear();
    const Texts before = Snapshot(window_);
    const Reading reading = Read(before[FieldIndex(field)], field);
    const std::optional<StandardValues> standard =
        reading.refused ? std::nullopt : NearestStandardValues(reading.value, series);
    std::exception_ptr failure;
    try {
      window_.ApplyStandardValue(field, series);
    } catch (const FieldInputError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(OffersStandardValues(field) && reading.refused && error.field() == field);
    } catch (const StandardValueError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(error.field() == field);
      using Reason = StandardValueError::Reason;
      switch (error.reason()) {
        case Reason::NotAResistance: FUZZ_CHECK(!OffersStandardValues(field)); break;
        case Reason::NoPositiveValue: FUZZ_CHECK(!reading.refused && !(reading.value > 0)); break;
        case Reason::OutOfRange: FUZZ_CHECK(reading.value > 0 && !standard); break;
      }
    }
    const Texts after = Snapshot(window_);
    if (failure) {
      FUZZ_CHECK(after == before && desktop_.shown.empty());
      FUZZ_CHECK(!FailureMessage(failure).empty());
    } else {
      FUZZ_CHECK(OffersStandardValues(field) && standard.has_value());
      Texts expected = before;
      expected[FieldIndex(field)] = WriteStandardValue(standard->nearest.value);
      FUZZ_CHECK(after == expected);
      FUZZ_CHECK(desktop_.shown.size() == 1 && desktop_.shown[0].first == field);
      // The text written reads back as that standard value, itself one.
      const Reading written = Read(after[FieldIndex(field)], field);
      FUZZ_CHECK(!written.refused && written.value == standard->nearest.value);
      const std::optional<StandardValues> again = NearestStandardValues(written.value, series);
      FUZZ_CHECK(again && again->below.value == written.value && again->nearest.deviation == 0);
    }
    CheckView();
  }

  void ApplyCombination(Field field, StandardSeries series) {
    desktop_.shown.clear();
    const Texts before = Snapshot(window_);
    const Reading reading = Read(before[FieldIndex(field)], field);
    const bool offered = field == Field::R1A || field == Field::R1B || field == Field::R1 ||
                         field == Field::R2;
    const std::optional<Combination> best = reading.refused || !(reading.value > 0)
                                                ? std::nullopt
                                                : BestCombination(reading.value, Stocked(series));
    std::exception_ptr failure;
    try {
      window_.ApplyCombination(field, series);
    } catch (const FieldInputError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(offered && reading.refused && error.field() == field);
    } catch (const CombinationError& error) {
      failure = std::current_exception();
      FUZZ_CHECK(error.field() == field && (!offered || !best));
    }
    const Texts after = Snapshot(window_);
    if (failure) {
      FUZZ_CHECK(after == before && desktop_.shown.empty());
      FUZZ_CHECK(!FailureMessage(failure).empty());
    } else {
      FUZZ_CHECK(offered && best.has_value());
      Texts expected = before;
      expected[FieldIndex(field)] = best->form == CombinationForm::OnePart
                                        ? WriteStandardValue(best->value)
                                        : WriteFieldValue(best->value);
      FUZZ_CHECK(after == expected);
      FUZZ_CHECK(desktop_.shown.size() == 1 && desktop_.shown[0].first == field);
      const Reading written = Read(after[FieldIndex(field)], field);
      FUZZ_CHECK(!written.refused && std::isfinite(written.value) && written.value > 0);
    }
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

  // The handler showed exactly `fields`, each once and in that order,
  // with the text it stored.
  void CheckShownOnce(std::span<const Field> fields) const {
    FUZZ_CHECK(desktop_.shown.size() == fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      FUZZ_CHECK(desktop_.shown[i].first == fields[i]);
      FUZZ_CHECK(desktop_.shown[i].second == window_.FieldText(fields[i]));
    }
  }

  void CheckView() const { FUZZ_CHECK(desktop_.view == Snapshot(window_)); }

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

// '1' as 0, '2' as 1 and so on; any other byte as some other number.
std::size_t Ordinal(std::uint8_t digit) { return static_cast<std::uint8_t>(digit - '1'); }

void RunLine(Session& session, const std::uint8_t* line, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t op = line[0];
  if (op == '!') {
    const std::uint8_t which = size > 1 ? line[1] : '1';
    session.Click(kAllCommands[Ordinal(which) % kCommandCount]);
    return;
  }
  if (op == '#') return session.ToggleStartFailure();
  if (op == 'L') return session.Load();
  if (op == 's') {
    const std::size_t field = size > 1 ? Ordinal(line[1]) % kFieldCount : 0;
    const std::size_t series =
        size > 2 ? static_cast<std::uint8_t>(line[2] - '0') % kAllStandardSeries.size() : 0;
    return session.ApplyStandardValue(kAllFields[field], kAllStandardSeries[series]);
  }
  if (op == 'c') {
    const std::size_t field = size > 1 ? Ordinal(line[1]) % kFieldCount : 0;
    const std::size_t series =
        size > 2 ? static_cast<std::uint8_t>(line[2] - '0') % kAllStandardSeries.size() : 0;
    return session.ApplyCombination(kAllFields[field], kAllStandardSeries[series]);
  }

  const Field field = kAllFields[Ordinal(op) % kFieldCount];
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
  session.Edit(field, std::move(text));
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
