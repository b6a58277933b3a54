/*
 * Builds the exceptions the model raises and prepares the excerpt that FieldInputError quotes. The
 * What overloads turn a reason into the short English text held by std::runtime_error, while the
 * reason itself is stored beside it for callers to examine. The two classes that wrap a
 * calculation or reading error copy it into their base, so a handler for the base type catches
 * them too.
 */
#include "app/model/failures.h"

#include <utility>

namespace rescalc {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

const char* What(StandardValueError::Reason reason) {
  switch (reason) {
    case StandardValueError::Reason::NotAResistance: return "field holds no resistance";
    case StandardValueError::Reason::NoPositiveValue: return "field holds no positive value";
    case StandardValueError::Reason::OutOfRange: return "value has no standard value";
  }
  // Reached only by a value that is no enumerator. Without a default label, a compiler can warn
  // when a new reason has no case.
  return "no standard value";
}

const char* What(StandardPairError::Reason reason) {
  switch (reason) {
    case StandardPairError::Reason::NoPairs: return "field offers no standard pair";
    case StandardPairError::Reason::NoVoltages: return "VCC or VREF holds no voltage";
    case StandardPairError::Reason::NotADivider: return "VCC / VREF is not above 1";
    case StandardPairError::Reason::NoPositiveResult: return "result holds no positive value";
    case StandardPairError::Reason::NoPair: return "series has no pair in range";
  }
  return "no standard pair";
}

const char* What(CombinationError::Reason reason) {
  switch (reason) {
    case CombinationError::Reason::NoCombinations: return "field offers no combination";
    case CombinationError::Reason::NoPositiveValue: return "field holds no positive value";
  }
  return "no combination";
}

}  // namespace

std::u16string Excerpt(std::u16string_view text) {
  std::u16string excerpt;
  std::size_t i = 0;
  // i counts code units and chars counts characters, so twenty surrogate pairs use forty units and
  // are all kept.
  for (std::size_t chars = 0; i < text.size() && chars < kExcerptLength; ++chars) {
    const char16_t c = text[i++];
    // The size test must precede text[i]: a high surrogate at the very end then falls to the
    // replacement branch instead of reading past the view.
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
      excerpt += c;
      excerpt += text[i++];
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      excerpt += u'\uFFFD';
    } else {
      excerpt += c < 0x20 || c == 0x7F ? u' ' : c;
    }
  }
  // Units remain only when the limit ended the loop: 20 characters get no mark, 21 give the first
  // 20 plus the ellipsis.
  if (i < text.size()) excerpt += u'…';
  return excerpt;
}

// The excerpt is an owned copy, so the text behind the view may change or vanish once the
// constructor returns.
FieldInputError::FieldInputError(Field field, const FieldValueError& cause,
                                 std::u16string_view text)
    : FieldValueError(cause), field_(field), excerpt_(Excerpt(text)) {}

StandardValueError::StandardValueError(Field field, Reason reason)
    : std::runtime_error(What(reason)), field_(field), reason_(reason) {}

StandardPairError::StandardPairError(Field field, StandardSeries series, Reason reason)
    : std::runtime_error(What(reason)), field_(field), series_(series), reason_(reason) {}

CombinationError::CombinationError(Field field, Reason reason)
    : std::runtime_error(What(reason)), field_(field), reason_(reason) {}

CalculationFault::CalculationFault(const ArithmeticFault& cause, Calculation calculation,
                                   std::vector<Field> unknowns)
    : ArithmeticFault(cause), calculation_(calculation), unknowns_(std::move(unknowns)) {}

}  // namespace rescalc
