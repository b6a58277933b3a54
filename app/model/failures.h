#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/field.h"
#include "calc/field_value.h"
#include "calc/solve.h"
#include "calc/standard_values.h"

// The failures MainWindow raises, each with what its message needs to
// name: the field, the excerpt of its text, the calculation. The model
// raises them; app/text/failure_message.cpp words them for the user. The
// platform's own, ProgramStartError, stands with Platform (app/model/platform.h).
namespace rescalc {

// How much of a field's text a message quotes, in characters.
inline constexpr std::size_t kExcerptLength = 20;

// The start of `text`, fit to quote in a message box: at most
// kExcerptLength characters (a surrogate pair counts as one) and "…" when
// cut, control characters as spaces, and a broken surrogate as the
// replacement character.
[[nodiscard]] std::u16string Excerpt(std::u16string_view text);

// A field whose text could not be read as a number. It keeps the start of
// the text, fit to be quoted in a message, not the whole text.
class FieldInputError : public FieldValueError {
 public:
  FieldInputError(Field field, const FieldValueError& cause, std::u16string_view text);
  [[nodiscard]] Field field() const noexcept { return field_; }
  [[nodiscard]] const std::u16string& excerpt() const noexcept { return excerpt_; }

 private:
  Field field_;
  std::u16string excerpt_;
};

// A field whose number cannot be replaced with a standard value.
class StandardValueError : public std::runtime_error {
 public:
  enum class Reason {
    NotAResistance,   // VCC or VREF: voltages come in no standard values
    NoPositiveValue,  // empty, zero or negative
    OutOfRange,       // below kMinStandardValue or above kMaxStandardValue
  };

  StandardValueError(Field field, Reason reason);
  [[nodiscard]] Field field() const noexcept { return field_; }
  [[nodiscard]] Reason reason() const noexcept { return reason_; }

 private:
  Field field_;
  Reason reason_;
};

// A standard pair that cannot be applied.
class StandardPairError : public std::runtime_error {
 public:
  enum class Reason {
    NoPairs,           // R1A and R1B offer no pair
    NoVoltages,        // VCC or VREF empty or zero
    NotADivider,       // VCC ÷ VREF not above 1
    NoPositiveResult,  // 结果 empty, zero or negative
    NoPair,            // the series has no pair in range
  };

  StandardPairError(Field field, StandardSeries series, Reason reason);
  [[nodiscard]] Field field() const noexcept { return field_; }
  [[nodiscard]] StandardSeries series() const noexcept { return series_; }
  [[nodiscard]] Reason reason() const noexcept { return reason_; }

 private:
  Field field_;
  StandardSeries series_;
  Reason reason_;
};

// A 串并联组合 that cannot be applied.
class CombinationError : public std::runtime_error {
 public:
  enum class Reason {
    NoCombinations,   // 结果, VCC and VREF offer none
    NoPositiveValue,  // empty, zero or negative
  };

  CombinationError(Field field, Reason reason);
  [[nodiscard]] Field field() const noexcept { return field_; }
  [[nodiscard]] Reason reason() const noexcept { return reason_; }

 private:
  Field field_;
  Reason reason_;
};

// The two calculations, by the group of fields they work on.
enum class Calculation { Parallel, Divider };

// A calculation that faulted, with what the model knew when it called it:
// which calculation and every field of the group whose value was unknown,
// in field order. The fault itself, with the quantity it was solving and
// what it divided by, is the calculation's, unchanged.
class CalculationFault : public ArithmeticFault {
 public:
  CalculationFault(const ArithmeticFault& cause, Calculation calculation,
                   std::vector<Field> unknowns);
  [[nodiscard]] Calculation calculation() const noexcept { return calculation_; }
  [[nodiscard]] const std::vector<Field>& unknowns() const noexcept { return unknowns_; }

 private:
  Calculation calculation_;
  std::vector<Field> unknowns_;
};

}  // namespace rescalc
