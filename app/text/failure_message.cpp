#include "app/text/failure_message.h"

#include <array>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/form/form_layout.h"
#include "app/model/failures.h"
#include "app/model/platform.h"
#include "calc/engineering_form.h"
#include "calc/field.h"
#include "calc/solve.h"
#include "calc/standard_values.h"

namespace rescalc {
namespace {

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted = u"“";
  quoted += text;
  quoted += u"”";
  return quoted;
}

// ---- The messages for a calculation's fault and for a field's text. ------
// Every sentence a user can see for them stands in this table; {0} to {3}
// are replaced by the texts the message names, each in quotes.

// A field's text that is refused: {0} the field's label, {1} the excerpt.
// A text that is not a number gets a second line: the mend its detail
// names, or else what the field takes.
constexpr std::u16string_view kNotANumber = u"{0}中的内容不是有效的数值：{1}。\n";
constexpr std::u16string_view kResistanceHint = u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。";
constexpr std::u16string_view kVoltageHint = u"可以输入如 3.3、3V3、250mV 这样的电压。";
constexpr std::u16string_view kChineseMultiplierHint =
    u"中文倍率（千、兆、毫、微）后面要跟“欧”或“伏”，如 4.7千欧、250毫伏；也可以写 4.7k。";
constexpr std::u16string_view kDecimalCommaHint = u"小数点请用“.”，如 4.7k。";
constexpr std::u16string_view kBlankInNumberHint = u"数字中间不能有空格，如 1000。";
constexpr std::u16string_view kOutOfRange =
    u"{0}中的数值超出了可计算的范围：{1}。\n"
    u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。";
constexpr std::u16string_view kVoltageInResistance =
    u"{0}要填电阻，而{1}带的是电压单位。请检查是否填错了框；电阻可写成 3.3k 或 3k3。";
constexpr std::u16string_view kResistanceInVoltage =
    u"{0}要填电压，而{1}带的是电阻单位。请检查是否填错了框；电压可写成 3.3 或 3V3。";

// More unknowns than the calculation can take: {0} the group's heading,
// {1} the unknown fields. Then what to do: {2} the number of values still
// to type. Which step of the calculation failed says nothing to a user
// who has not typed enough values yet, so it is not told.
constexpr std::u16string_view kParallelShort =
    u"{0}需要已知两个数值才能求出第三个，现在{1}都空着或为零。";
constexpr std::u16string_view kDividerShort =
    u"{0}需要已知三个数值才能求出第四个，现在{1}都空着或为零。";
constexpr std::u16string_view kTypeMore = u"请再填写{2}个数值。";

// A zero divisor with only the solved quantity unknown: {0} that quantity,
// {1} and {2} the two fields whose difference or sum the step divided by.
constexpr std::u16string_view kEqual =
    u"无法求出{0}：{1}与{2}相等，计算时会除以零。请修改其中一个数值。";
constexpr std::u16string_view kOpposite =
    u"无法求出{0}：{1}与{2}正好互为相反数，计算时会除以零。请检查这两个数值的正负号。";

// Any other zero divisor, which the calculations do not meet.
constexpr std::u16string_view kZeroDivisor = u"无法求出{0}：计算时会除以零。请检查输入的数值。";

// A step beyond the range of a double: {0} the quantity being solved.
constexpr std::u16string_view kOverflow =
    u"无法求出{0}：计算结果超出了本程序能表示的数值范围（绝对值最大约为 1.8e308）。"
    u"请检查输入的数值和单位。";

std::u16string Quoted(Field field) { return Quoted(FieldLabel(field)); }

// `pattern` with {0}, {1}, ... replaced by `arguments`.
std::u16string Filled(std::u16string_view pattern, std::span<const std::u16string> arguments) {
  std::u16string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - u'0');
      if (index < arguments.size()) {
        text += arguments[index];
        i += 2;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::u16string Filled(std::u16string_view pattern, std::initializer_list<std::u16string> args) {
  return Filled(pattern, std::span(args.begin(), args.size()));
}

std::u16string_view NotANumberHint(const FieldInputError& error) {
  switch (error.detail()) {
    case FieldValueError::Detail::ChineseMultiplierAlone: return kChineseMultiplierHint;
    case FieldValueError::Detail::DecimalComma: return kDecimalCommaHint;
    case FieldValueError::Detail::BlankInNumber: return kBlankInNumberHint;
    case FieldValueError::Detail::None: break;
  }
  return QuantityOf(error.field()) == Quantity::Resistance ? kResistanceHint : kVoltageHint;
}

std::u16string FieldMessage(const FieldInputError& error) {
  const std::u16string label = Quoted(error.field());
  const std::u16string excerpt = Quoted(error.excerpt());
  switch (error.reason()) {
    case FieldValueError::Reason::OutOfRange: return Filled(kOutOfRange, {label, excerpt});
    case FieldValueError::Reason::WrongUnit:
      return Filled(QuantityOf(error.field()) == Quantity::Resistance ? kVoltageInResistance
                                                                      : kResistanceInVoltage,
                    {label, excerpt});
    case FieldValueError::Reason::NotANumber: break;
  }
  return Filled(kNotANumber, {label, excerpt}) + std::u16string(NotANumberHint(error));
}

// The heading of a calculation's group, in quotes.
std::u16string GroupHeading(Calculation calculation) {
  return Quoted(calculation == Calculation::Parallel ? kParallelHeading : kDividerHeading);
}

// "“R1A”", "“R1A”和“R1B”", "“R1A”、“R1B”和“结果”".
std::u16string ListOf(const std::vector<Field>& fields) {
  std::u16string list;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) list += i + 1 == fields.size() ? u"和" : u"、";
    list += Quoted(fields[i]);
  }
  return list;
}

std::u16string CalculationMessage(const CalculationFault& fault) {
  const std::optional<Divisor>& divisor = fault.divisor();
  const bool zero_divisor = fault.reason() == ArithmeticFault::Reason::ZeroDivisor;
  const std::u16string solving = Quoted(fault.solving());
  const bool parallel = fault.calculation() == Calculation::Parallel;
  const std::size_t inputs = parallel ? 3 : 4;
  const std::size_t needed = inputs - 1;
  const std::size_t known = inputs - fault.unknowns().size();
  if (known < needed) {
    const std::u16string message =
        Filled(parallel ? kParallelShort : kDividerShort,
               {GroupHeading(fault.calculation()), ListOf(fault.unknowns())});
    constexpr std::array<std::u16string_view, 4> kCounts{u"零", u"一", u"两", u"三"};
    return message + Filled(kTypeMore, {{}, {}, std::u16string(kCounts.at(needed - known))});
  }
  if (!zero_divisor) return Filled(kOverflow, {solving});
  if (divisor && divisor->kind != Divisor::Kind::Value) {
    return Filled(divisor->kind == Divisor::Kind::Difference ? kEqual : kOpposite,
                  {solving, Quoted(divisor->first), Quoted(divisor->second)});
  }
  return Filled(kZeroDivisor, {solving});
}

// The resistances that have standard values: "1 mΩ 至 1 TΩ".
std::u16string StandardRange() {
  return EngineeringForm(kMinStandardValue, u"Ω") + u" 至 " +
         EngineeringForm(kMaxStandardValue, u"Ω");
}

std::u16string StandardValueMessage(const StandardValueError& error) {
  using Reason = StandardValueError::Reason;
  const std::u16string field = Quoted(error.field());
  switch (error.reason()) {
    case Reason::NotAResistance:
      return field + u"是电压，只有电阻才能换成标准阻值。请在 R1A、R1B、结果、R1 或 R2 中使用。";
    case Reason::NoPositiveValue:
      return field + u"中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。";
    case Reason::OutOfRange: break;
  }
  return field + u"中的阻值超出了标准阻值的范围（" + StandardRange() + u"）。请检查数值和倍率。";
}

// A standard pair that cannot be applied: what to type first.
std::u16string StandardPairMessage(const StandardPairError& error) {
  using Reason = StandardPairError::Reason;
  switch (error.reason()) {
    case Reason::NoPairs:
      return Quoted(error.field()) + u"没有标准阻值配对：配对只在" + Quoted(Field::R) +
             u"和分压电阻计算的四个框中提供。";
    case Reason::NoVoltages:
      return u"要配出分压电阻，请先在" + Quoted(Field::Vcc) + u"和" + Quoted(Field::Vref) +
             u"中填写电压。";
    case Reason::NotADivider:
      return Quoted(Field::Vcc) + u"除以" + Quoted(Field::Vref) +
             u"须大于 1（两者同号，且 VCC 的绝对值较大），才能配出分压电阻。";
    case Reason::NoPositiveResult:
      return Quoted(Field::R) + u"中没有可以配成并联组合的正数。请先输入一个大于零的阻值。";
    case Reason::NoPair: break;
  }
  return u"在 " + ValueSetName(Stocked(error.series())) + u" 系列中找不到合适的组合（阻值须在 " +
         StandardRange() + u" 之间）。请检查数值和倍率。";
}

// A combination that cannot be applied: where to use it, or what to type.
std::u16string CombinationMessage(const CombinationError& error) {
  const std::u16string field = Quoted(error.field());
  if (error.reason() == CombinationError::Reason::NoCombinations) {
    return field + u"没有串并联组合：组合只在 R1A、R1B、R1 和 R2 中提供。";
  }
  return field + u"中没有可以用标准电阻组合出来的正数。请先输入一个大于零的阻值。";
}

std::u16string Listed(const std::vector<std::u16string>& names) {
  std::u16string list;
  for (const std::u16string& name : names) {
    if (!list.empty()) list += u"、";
    list += name;
  }
  return list;
}

std::u16string StartMessage(const ProgramStartError& error) {
  using Reason = ProgramStartError::Reason;
  const std::u16string program = Quoted(error.program());
  switch (error.reason()) {
    case Reason::NotFound:
      if (!error.searched().empty()) {
        return u"未找到计算器程序（已查找 " + Listed(error.searched()) +
               u"）。请安装其中之一，例如 " + error.searched().front() + u"。";
      }
      return u"找不到计算器程序" + program +
             u"：系统目录和 PATH 中都没有它。请安装计算器，或把它所在的目录加入 PATH。";
    case Reason::AccessDenied:
      return u"无法启动计算器程序" + program +
             u"：没有运行它的权限。请让管理员允许你运行它，或者改用系统菜单中的计算器。";
    case Reason::NotAProgram:
      return u"无法启动计算器程序" + program +
             u"：它不是可以运行的程序，可能已经损坏。请重新安装计算器。";
    case Reason::Failed: break;
  }
  std::u16string message = u"无法启动计算器程序" + program;
  if (error.code() != 0) {
    const std::string code = std::to_string(error.code());
    message += u"（错误代码 " + std::u16string(code.begin(), code.end()) + u"）";
  }
  return message + u"。请稍后再试，或者从系统菜单中打开计算器。";
}

}  // namespace

std::u16string FailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const FieldInputError& error) {
    return FieldMessage(error);
  } catch (const CalculationFault& fault) {
    return CalculationMessage(fault);
  } catch (const ProgramStartError& error) {
    return StartMessage(error);
  } catch (const StandardValueError& error) {
    return StandardValueMessage(error);
  } catch (const StandardPairError& error) {
    return StandardPairMessage(error);
  } catch (const CombinationError& error) {
    return CombinationMessage(error);
  } catch (const std::bad_alloc&) {
    return u"内存不足，操作没有完成。";
  } catch (...) {
    return u"发生了意外的错误，操作没有完成。";
  }
}

}  // namespace rescalc
