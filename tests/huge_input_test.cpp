// Whole documents pasted into a field: texts of a million and ten million
// characters, of digits, of blanks around a number, and of junk. Reading
// them gives the right value or the right refusal, a click gives the right
// result or message, and the pasted text stays in its field unchanged.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "app/text/failure_message.h"
#include "calc/field_value.h"
#include "tests/fake_desktop.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

using Reason = FieldValueError::Reason;

constexpr std::size_t kOneMillion = 1'000'000;
constexpr std::size_t kTenMillion = 10'000'000;

std::u16string Repeat(std::u16string_view pattern, std::size_t size) {
  std::u16string text(pattern.substr(0, size));
  text.reserve(size);
  while (text.size() < size) text.append(text, 0, size - text.size());  // doubling
  return text;
}

// `size` characters ending in `tail`, the rest filled with `fill`.
std::u16string EndingIn(std::u16string_view fill, std::u16string_view tail, std::size_t size) {
  return Repeat(fill, size - tail.size()) + std::u16string(tail);
}

// Any UTF-16 unit at all, lone surrogates, NUL and digits among them.
std::u16string RandomUnits(std::size_t size, bool allow_digits) {
  std::u16string text(size, u'\0');
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::size_t i = 0; i < size;) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    for (int shift = 0; shift < 64 && i < size; shift += 16) {
      const auto c = static_cast<char16_t>(state >> shift);
      // A digit of any script, or a surrogate pair that makes one.
      const bool digit = ContainsDigit(std::u16string_view(&c, 1)) ||
                         (i > 0 && ContainsDigit(std::u16string{text[i - 1], c}));
      if (allow_digits || !digit) text[i++] = c;
    }
  }
  return text;
}

// "47" and `size` - 2 more characters: zeros, then the exponent that
// cancels them.
std::u16string ZerosCancelledByExponent(std::size_t size) {
  for (std::size_t exponent_digits = 1;; ++exponent_digits) {
    const std::size_t zeros = size - 2 - 2 - exponent_digits;
    const std::string exponent = std::to_string(zeros);
    if (exponent.size() != exponent_digits) continue;
    const std::string text = "47" + std::string(zeros, '0') + "e-" + exponent;
    return {text.begin(), text.end()};
  }
}

// Pasted from a document: a readable start, then anything.
constexpr std::u16string_view kDocumentStart = u"文档：R1=4k7，R2=10k\u0007\U0001F600\xDC00;";
constexpr std::u16string_view kDocumentExcerpt = u"文档：R1=4k7，R2=10k \U0001F600\uFFFD;…";

struct HugeCase {
  const char* name;
  std::u16string (*make)(std::size_t size);
  // The value read, or nothing when the text is refused for `reason`.
  std::optional<double> value;
  Reason reason;
  // The divider's click with the text as R1, R2 = 1k, VREF = 1: the VCC
  // written, or the message shown.
  std::u16string vcc_or_message;
  // Tried at ten million characters too; the others at one million only,
  // to keep the suite quick.
  bool ten_million = false;
};

// One case to a row, as a table.
// clang-format off
const HugeCase kCases[] = {
    {"AllNines", [](std::size_t n) { return Repeat(u"9", n); }, std::nullopt, Reason::OutOfRange,
     u"“R1”中的数值超出了可计算的范围：“99999999999999999999…”。\n"
     u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。", true},
    {"LeadingZeros", [](std::size_t n) { return EndingIn(u"0", u"4700", n); }, 4700, {}, u"5.7"},
    {"ZerosAndExponent", ZerosCancelledByExponent, 47, {}, u"1.047"},
    {"BlanksThenNumber", [](std::size_t n) { return EndingIn(u" ", u"4k7", n); }, 4700, {},
     u"5.7", true},
    {"MixedBlanksThenWideNumber",
     [](std::size_t n) { return EndingIn(u" \t\u3000\u00A0\r\n", u"\u3000１２Ω", n); }, 12, {},
     u"1.012"},
    {"NumberThenBlanks", [](std::size_t n) { return u"4k7" + Repeat(u"\u3000", n - 3); }, 4700, {},
     u"5.7"},
    // Without a digit the text holds no number: R1 is unknown, but VCC is
    // solved first.
    {"JunkWithoutDigits", [](std::size_t n) { return RandomUnits(n, false); }, 0, {}, u"1",
     true},
    {"JunkWithDigits",
     [](std::size_t n) {
       return std::u16string(kDocumentStart) + RandomUnits(n - kDocumentStart.size(), true);
     },
     std::nullopt, Reason::NotANumber,
     u"“R1”中的内容不是有效的数值：“" + std::u16string(kDocumentExcerpt) +
         u"”。\n可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。",
     true},
};
// clang-format on

// A case at one of its sizes, named after both, as "AllNines_10M".
struct SizedCase {
  std::string name;
  HugeCase kind;
  std::size_t size;
  friend void PrintTo(const SizedCase& c, std::ostream* os) {
    *os << c.name << ", " << c.size << " characters";
  }
};

std::vector<SizedCase> SizedCases() {
  std::vector<SizedCase> cases;
  for (const HugeCase& c : kCases) {
    const auto add = [&](std::size_t size) {
      cases.push_back(
          {std::string(c.name) + "_" + std::to_string(size / kOneMillion) + "M", c, size});
    };
    add(kOneMillion);
    if (c.ten_million) add(kTenMillion);
  }
  return cases;
}

class HugeInput : public testing::TestWithParam<SizedCase> {};

TEST_P(HugeInput, ReadsRightAndKeepsTheText) {
  const HugeCase& c = GetParam().kind;
  const std::size_t size = GetParam().size;
  const std::u16string text = c.make(size);
  ASSERT_EQ(text.size(), size);

  if (c.value) {
    EXPECT_EQ(ReadFieldValue(text), *c.value);
  } else {
    try {
      (void)ReadFieldValue(text);
      ADD_FAILURE() << "accepted";
    } catch (const FieldValueError& error) {
      EXPECT_EQ(error.reason(), c.reason);
    }
  }

  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  window.Load();
  window.EditFieldText(Field::Text4, text);
  window.EditFieldText(Field::Text5, u"1k");
  window.EditFieldText(Field::Text7, u"1");
  desktop.shown.clear();
  try {
    window.Click(Command::Command2);
    EXPECT_EQ(window.FieldText(Field::Text6), c.vcc_or_message);
    EXPECT_EQ(desktop.shown, (std::vector{std::pair{Field::Text6, c.vcc_or_message}}));
  } catch (...) {
    EXPECT_EQ(FailureMessage(std::current_exception()), c.vcc_or_message);
    EXPECT_EQ(window.FieldText(Field::Text6), u"");
    EXPECT_TRUE(desktop.shown.empty());
  }
  // The pasted text is kept whole, whatever became of the click.
  EXPECT_TRUE(window.FieldText(Field::Text4) == text);
  EXPECT_EQ(window.FieldText(Field::Text5), u"1k");
  EXPECT_EQ(window.FieldText(Field::Text7), u"1");
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeInput, testing::ValuesIn(SizedCases()), kCaseName);

}  // namespace
}  // namespace rescalc
