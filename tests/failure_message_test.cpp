// Every message the program can show, as the user reads it: each field
// refusal, each calculation fault, each standard-value refusal, each way
// the calculator can fail to start, running out of memory and anything
// unexpected, with the quoted excerpt at its length's boundary. Each
// failure is raised by the code that raises it in the program where it
// can be; only the platform's start failures, which need a real desktop,
// and the one zero divisor no calculation meets are built by hand.
#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/model/failures.h"
#include "app/model/main_window.h"
#include "app/model/platform.h"
#include "app/text/failure_message.h"
#include "calc/solve.h"
#include "calc/standard_values.h"
#include "tests/fake_desktop.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

// What the model raises for a click with `texts` typed in, or null.
std::exception_ptr ClickFailure(Command command, const Texts& texts) {
  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  // Type edits all seven fields. The Command1 rows give only three texts, and aggregate
  // initialization leaves the other four as empty strings.
  Type(window, texts);
  try {
    window.Click(command);
  } catch (...) {
    // The pointer keeps the exception alive, with its own type, after the handler ends. Catching
    // everything means that a failure of the wrong kind also reaches the comparison, where it
    // shows up as the wrong message.
    return std::current_exception();
  }
  // Reached when the click succeeded. The test checks for null before it asks for a message, so
  // such a row fails with a clear reason.
  return nullptr;
}

// What the model raises for choosing `field`'s E24 value while it holds
// `text`, or null.
std::exception_ptr StandardValueFailure(Field field, std::u16string text) {
  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  // Only this field is edited; the other six stay as a new window has them.
  window.EditFieldText(field, std::move(text));
  try {
    // The series plays no part in the expected messages: the rows are refused for a voltage field,
    // for -47, which is not positive, and for 2T, which is above the 1 TΩ limit.
    window.ApplyStandardValue(field, StandardSeries::E24);
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// Builds the start error by hand, because FakeDesktop can raise only NotFound, without a searched
// list or a code. The defaults select the shorter messages: an empty list makes NotFound name the
// program itself, and code 0 leaves the error code out of the text.
std::exception_ptr StartFailure(ProgramStartError::Reason reason, std::u16string program,
                                std::vector<std::u16string> searched = {}, long code = 0) {
  return std::make_exception_ptr(
      ProgramStartError(reason, std::move(program), std::move(searched), code));
}

// One row: how to raise a failure and the whole text expected for it.
struct MessageCase {
  const char* name;
  // A plain function pointer, to which a lambda converts only if it captures nothing, so a row has
  // to spell out its inputs. It is called in the test body, not when the rows are registered, so
  // each test raises its own failure.
  std::exception_ptr (*failure)();
  // Compared whole, line breaks and quotation marks included.
  std::u16string message;
  friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class Message : public testing::TestWithParam<MessageCase> {};

TEST_P(Message, IsTheLiteralText) {
  const MessageCase& c = GetParam();
  const std::exception_ptr failure = c.failure();
  // Stops the test here, so that FailureMessage is not called with a null pointer when the row
  // raised nothing.
  ASSERT_TRUE(failure) << "nothing was raised";
  EXPECT_EQ(FailureMessage(failure), c.message);
}

using Reason = ProgramStartError::Reason;

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Message,
    testing::Values(
        // A field's text refused, with the excerpt quoted.
        MessageCase{"NotANumber",
                    [] { return ClickFailure(Command::Command1, {u"12abc", u"3", u""}); },
                    u"“R1A”中的内容不是有效的数值：“12abc”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        MessageCase{"NotANumberInAVoltage",
                    [] {
                      // The texts run R1A, R1B, 结果, R1, R2, VCC, VREF, so the sixth is VCC. The
                      // hint on the second line follows the kind of field: voltages here,
                      // resistances for R1A above.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"", u"1", u"3.3x", u"1"});
                    },
                    u"“VCC”中的内容不是有效的数值：“3.3x”。\n"
                    u"可以输入如 3.3、3V3、250mV 这样的电压。"},
        MessageCase{"DecimalComma",
                    [] { return ClickFailure(Command::Command1, {u"4,7k", u"3", u""}); },
                    u"“R1A”中的内容不是有效的数值：“4,7k”。\n"
                    u"小数点请用“.”，如 4.7k。"},
        MessageCase{"BlankInNumber",
                    [] {
                      // The blank is refused because it stands between digits; before a unit it is
                      // allowed, as the hint's own "10 kΩ" shows.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1", u"4 700", u"", u"1"});
                    },
                    u"“R2”中的内容不是有效的数值：“4 700”。\n"
                    u"数字中间不能有空格，如 1000。"},
        MessageCase{"ChineseMultiplierWithoutUnitWord",
                    [] {
                      // 毫 has no 伏 after it, so the text is refused as a number, with a hint of
                      // its own in place of the usual voltage examples.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"", u"1", u"5", u"250毫"});
                    },
                    u"“VREF”中的内容不是有效的数值：“250毫”。\n"
                    u"中文倍率（千、兆、毫、微）后面要跟“欧”或“伏”，如 4.7千欧、250毫伏；"
                    u"也可以写 4.7k。"},
        MessageCase{"OutOfRange",
                    [] { return ClickFailure(Command::Command1, {u"6", u"-1e999", u""}); },
                    u"“R1B”中的数值超出了可计算的范围：“-1e999”。\n"
                    u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。"},
        MessageCase{"TooSmallIsOutOfRangeToo",
                    [] {
                      // 1e-400 is below the smallest double and would round to zero, which
                      // SolveDivider takes for an unknown. It solves VCC first, so the result
                      // would be (1 + 0 ÷ 1) × 1 = 1, with no warning that R1 was lost.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1e-400", u"1", u"", u"1"});
                    },
                    u"“R1”中的数值超出了可计算的范围：“1e-400”。\n"
                    u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。"},
        MessageCase{"VoltsInAResistance",
                    [] {
                      // The number itself is readable; it is the unit that does not suit R2. The
                      // message therefore speaks of the wrong field and not of an invalid number.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1", u"5 V", u"", u"1"});
                    },
                    u"“R2”要填电阻，而“5 V”带的是电压单位。请检查是否填错了框；电阻可写成 3.3k 或 3k3。"},
        MessageCase{"OhmsInAVoltage",
                    [] {
                      // The unit is the only obstacle: a plain 3 here would give VREF = 3 ÷ (1 + 1
                      // ÷ 1) = 1.5.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1", u"1", u"3欧", u""});
                    },
                    u"“VCC”要填电压，而“3欧”带的是电阻单位。请检查是否填错了框；电压可写成 3.3 或 3V3。"},
        // The excerpt: kExcerptLength characters are quoted whole, one more
        // is cut to them and "…"; a surrogate pair is one character.
        MessageCase{"ExcerptOfExactlyItsLength",
                    [] {
                      // Nineteen digits and the x make 20 characters, quoted without "…".
                      return ClickFailure(Command::Command1, {u"1234567890123456789x", u"", u""});
                    },
                    u"“R1A”中的内容不是有效的数值：“1234567890123456789x”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        MessageCase{"ExcerptOfOneMore",
                    [] {
                      // With y there are 21 characters: the first 20 are kept, y is dropped and
                      // "…" takes its place.
                      return ClickFailure(Command::Command1, {u"1234567890123456789xy", u"", u""});
                    },
                    u"“R1A”中的内容不是有效的数值：“1234567890123456789x…”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        MessageCase{"ExcerptEndingInASurrogatePair",
                    [] {
                      // Eighteen digits, the x and the emoji are 20 characters but 21 UTF-16 code
                      // units. A limit counted in code units would cut the pair in half and add
                      // "…".
                      return ClickFailure(Command::Command1,
                                          {u"", u"123456789012345678x\U0001F600", u""});
                    },
                    u"“R1B”中的内容不是有效的数值：“123456789012345678x\U0001F600”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        // Too few values: how many more to type, for each count.
        MessageCase{"ParallelShortOfTwo",
                    [] { return ClickFailure(Command::Command1, {u"", u"", u""}); },
                    u"“并联计算”需要已知两个数值才能求出第三个，"
                    u"现在“R1A”、“R1B”和“结果”都空着或为零。请再填写两个数值。"},
        MessageCase{"DividerShortOfThree",
                    [] {
                      // Nothing is known, so all four fields are listed and three more values are
                      // asked for.
                      return ClickFailure(Command::Command2, {u"", u"", u"", u"", u"", u"", u""});
                    },
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R1”、“R2”、“VCC”和“VREF”都空着或为零。请再填写三个数值。"},
        MessageCase{"DividerShortOfTwo",
                    [] {
                      // The typed 0 in VREF counts as missing just like the empty R2 and VCC. Only
                      // R1 is known, so three needed less one known leaves two.
                      return ClickFailure(Command::Command2, {u"", u"", u"", u"3", u"", u"", u"0"});
                    },
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R2”、“VCC”和“VREF”都空着或为零。请再填写两个数值。"},
        MessageCase{"DividerShortOfOne",
                    [] {
                      // R1 and VCC are known, one short of three. VREF is tested before R2, so the
                      // solver divides R1 by the zero R2; the message reports the missing value
                      // instead of that division.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"3", u"0", u"5", u""});
                    },
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R2”和“VREF”都空着或为零。请再填写一个数值。"},
        // A zero divisor with enough values: the fields that made it.
        MessageCase{"R1AWithR1BEqualToResult",
                    [] { return ClickFailure(Command::Command1, {u"", u"3", u"3"}); },
                    u"无法求出“R1A”：“R1B”与“结果”相等，计算时会除以零。请修改其中一个数值。"},
        MessageCase{"R1BWithR1AEqualToResult",
                    [] { return ClickFailure(Command::Command1, {u"-4", u"", u"-4"}); },
                    u"无法求出“R1B”：“R1A”与“结果”相等，计算时会除以零。请修改其中一个数值。"},
        MessageCase{"ResultWithOppositeResistors",
                    [] { return ClickFailure(Command::Command1, {u"-1k", u"1000", u""}); },
                    u"无法求出“结果”：“R1A”与“R1B”正好互为相反数，计算时会除以零。"
                    u"请检查这两个数值的正负号。"},
        MessageCase{"VrefWithOppositeResistors",
                    [] {
                      // VREF is VCC ÷ (1 + R1 ÷ R2), and 1 + (-2 ÷ 2) is 0. Three values are
                      // known, so the message names the two resistors that cancel out and not a
                      // missing value.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"-2", u"2", u"5", u""});
                    },
                    u"无法求出“VREF”：“R1”与“R2”正好互为相反数，计算时会除以零。"
                    u"请检查这两个数值的正负号。"},
        MessageCase{"R2WithVccEqualToVref",
                    [] {
                      // 3V3 and 3.3 are different texts for the same number. R2 is R1 ÷ (VCC ÷
                      // VREF − 1), so the divisor is 1 − 1 = 0.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1", u"", u"3V3", u"3.3"});
                    },
                    u"无法求出“R2”：“VCC”与“VREF”相等，计算时会除以零。请修改其中一个数值。"},
        MessageCase{"ZeroDivisorNoCalculationMeets",
                    [] {
                      // Solving R1 does divide by VREF, but a zero VREF would itself be the
                      // unknown solved first, so no click leads here. The row covers the general
                      // wording, which names no field as the cause.
                      const Divisor vref{Divisor::Kind::Value, Field::Vref, Field::Vref};
                      return std::make_exception_ptr(CalculationFault(
                          ArithmeticFault(ArithmeticFault::Reason::ZeroDivisor, Field::R1, vref),
                          Calculation::Divider, {Field::R1}));
                    },
                    u"无法求出“R1”：计算时会除以零。请检查输入的数值。"},
        MessageCase{"Overflow",
                    [] {
                      // Both resistors are within range as typed, so reading the fields succeeds.
                      // The first step, 1e300 ÷ 1e-300, would be 1e600, far above the largest
                      // double of about 1.8e308.
                      return ClickFailure(Command::Command2,
                                          {u"", u"", u"", u"1e300", u"1e-300", u"", u"1"});
                    },
                    u"无法求出“VCC”：计算结果超出了本程序能表示的数值范围（绝对值最大约为 1.8e308）。"
                    u"请检查输入的数值和单位。"},
        // Standard values refused.
        MessageCase{"StandardValueForAVoltage",
                    [] { return StandardValueFailure(Field::Vref, u"1.25"); },
                    u"“VREF”是电压，只有电阻才能换成标准阻值。请在 R1A、R1B、结果、R1 或 R2 中使用。"},
        MessageCase{"StandardValueWithoutAPositiveNumber",
                    [] { return StandardValueFailure(Field::R2, u"-47"); },
                    u"“R2”中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。"},
        MessageCase{"StandardValueOutOfRange",
                    [] { return StandardValueFailure(Field::R1B, u"2T"); },
                    u"“R1B”中的阻值超出了标准阻值的范围（1 mΩ 至 1 TΩ）。请检查数值和倍率。"},
        // The calculator that cannot be started, as each platform says why.
        MessageCase{"CalculatorNotFoundAmongThoseSearched",
                    [] {
                      // With a searched list, the message gives those names in their order and
                      // leaves out calc.exe, the program asked for.
                      return StartFailure(Reason::NotFound, u"calc.exe",
                                          {u"gnome-calculator", u"kcalc", u"xcalc"});
                    },
                    u"未找到计算器程序（已查找 gnome-calculator、kcalc、xcalc）。"
                    u"请安装其中之一，例如 gnome-calculator。"},
        MessageCase{"CalculatorNotFound",
                    [] { return StartFailure(Reason::NotFound, u"calc.exe"); },
                    u"找不到计算器程序“calc.exe”：系统目录和 PATH 中都没有它。"
                    u"请安装计算器，或把它所在的目录加入 PATH。"},
        MessageCase{"CalculatorAccessDenied",
                    [] {
                      // The path is quoted whole, although it is longer than the 20 characters at
                      // which a field's excerpt is cut.
                      return StartFailure(Reason::AccessDenied, u"C:\\Windows\\system32\\calc.exe");
                    },
                    u"无法启动计算器程序“C:\\Windows\\system32\\calc.exe”：没有运行它的权限。"
                    u"请让管理员允许你运行它，或者改用系统菜单中的计算器。"},
        MessageCase{"CalculatorNotAProgram",
                    [] { return StartFailure(Reason::NotAProgram, u"calc.exe"); },
                    u"无法启动计算器程序“calc.exe”：它不是可以运行的程序，可能已经损坏。"
                    u"请重新安装计算器。"},
        MessageCase{"CalculatorFailedWithACode",
                    [] { return StartFailure(Reason::Failed, u"/usr/bin/kcalc", {}, 1450); },
                    u"无法启动计算器程序“/usr/bin/kcalc”（错误代码 1450）。"
                    u"请稍后再试，或者从系统菜单中打开计算器。"},
        MessageCase{"CalculatorFailedWithoutACode",
                    [] { return StartFailure(Reason::Failed, u"/usr/bin/kcalc"); },
                    u"无法启动计算器程序“/usr/bin/kcalc”。请稍后再试，或者从系统菜单中打开计算器。"},
        // Anything else.
        MessageCase{"OutOfMemory",
                    [] { return std::make_exception_ptr(std::bad_alloc()); },
                    u"内存不足，操作没有完成。"},
        MessageCase{"Unexpected",
                    [] { return std::make_exception_ptr(std::logic_error("unexpected")); },
                    u"发生了意外的错误，操作没有完成。"}),
    kCaseName);
// clang-format on

}  // namespace
}  // namespace rescalc
