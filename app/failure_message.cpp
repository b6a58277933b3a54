/*
 * Turns a stored exception into the Chinese text shown to the user. FailureMessage rethrows it,
 * picks a helper by its type, and the helper builds the text from the reason and details the
 * exception carries. No state is kept between calls.
 */
#include "app/failure_message.h"

#include <new>
#include <string>
#include <vector>

#include "app/form_layout.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "calc/engineering_form.h"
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

std::u16string FieldMessage(const FieldInputError& error) {
  std::u16string message = Quoted(FieldLabel(error.field()));
  message += error.reason() == FieldValueError::Reason::OutOfRange
                 ? u"中的数值超出了可计算的范围："
                 : u"中的内容不是有效的数值：";
  message += Quoted(error.excerpt());
  message += u"。";
  // The sample inputs follow only a text that is no number; they would not help with a number that
  // is out of range.
  if (error.reason() == FieldValueError::Reason::NotANumber) {
    message += u"\n可以输入如 4.7、4k7、10 kΩ、2.5e-3 或 3V3 这样的数值。";
  }
  return message;
}

std::u16string ArithmeticMessage(const ArithmeticFault& fault) {
  return fault.reason() == ArithmeticFault::Reason::ZeroDivisor
             ? u"无法计算：计算中出现了除数为零。请检查输入的数值。"
             : u"无法计算：计算结果超出了可表示的数值范围。请检查输入的数值。";
}

std::u16string StandardValueMessage(const StandardValueError& error) {
  using Reason = StandardValueError::Reason;
  const std::u16string field = Quoted(FieldLabel(error.field()));
  switch (error.reason()) {
    case Reason::NotAResistance:
      return field + u"是电压，只有电阻才能换成标准阻值。";
    case Reason::NoPositiveValue:
      return field + u"中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。";
    // Leaves the switch instead of returning, so the range message below also serves a reason that
    // is no enumerator and every path returns a text.
    case Reason::OutOfRange:
      break;
  }
  return field + u"中的阻值超出了标准阻值的范围（" + EngineeringForm(kMinStandardValue, u"Ω") +
         u" 至 " + EngineeringForm(kMaxStandardValue, u"Ω") + u"）。";
}

std::u16string Listed(const std::vector<std::u16string>& names) {
  std::u16string list;
  for (const std::u16string& name : names) {
    // The separator goes in only once the list has text, so a and b give "a、b" with none at either
    // end.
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
      // front() needs a non-empty list; with an empty one, control falls to the message that names
      // the single program.
      if (!error.searched().empty()) {
        return u"未找到计算器程序（已查找 " + Listed(error.searched()) +
               u"）。请安装其中之一，例如 " + error.searched().front() + u"。";
      }
      return u"找不到计算器程序" + program + u"：系统目录和 PATH 中都没有它。";
    case Reason::AccessDenied:
      return u"无法启动计算器程序" + program + u"：没有运行它的权限。";
    case Reason::NotAProgram:
      return u"无法启动计算器程序" + program + u"：它不是可以运行的程序。";
    case Reason::Failed:
      break;
  }
  std::u16string message = u"无法启动计算器程序" + program;
  // A code of zero adds nothing, while 5 would add "（错误代码 5）".
  if (error.code() != 0) {
    const std::string code = std::to_string(error.code());
    // to_string gives only ASCII digits and perhaps a minus sign, so copying char by char into
    // char16_t is a correct conversion.
    message += u"（错误代码 " + std::u16string(code.begin(), code.end()) + u"）";
  }
  return message + u"。";
}

}  // namespace

std::u16string FailureMessage(const std::exception_ptr& failure) {
  try {
    // The pointer must not be null, because rethrow_exception requires an exception to throw.
    std::rethrow_exception(failure);
  } catch (const FieldInputError& error) {
    return FieldMessage(error);
  } catch (const ArithmeticFault& fault) {
    // Catching by reference also brings in classes publicly derived from ArithmeticFault.
    return ArithmeticMessage(fault);
  } catch (const ProgramStartError& error) {
    return StartMessage(error);
  } catch (const StandardValueError& error) {
    return StandardValueMessage(error);
  } catch (const std::bad_alloc&) {
    return u"内存不足，操作没有完成。";
  } catch (...) {
    return u"发生了意外的错误，操作没有完成。";
  }
}

}  // namespace rescalc
