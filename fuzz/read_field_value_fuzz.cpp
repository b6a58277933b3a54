// ReadFieldValue on arbitrary text. The input is read three ways: each byte
// as one UTF-16 unit, the bytes as UTF-16LE units, and the bytes as
// (lenient) UTF-8. For each text, reading either yields a finite value or
// raises FieldValueError, and the result does not change when the text is
// padded with blanks, written in full-width forms or, for a text that
// starts with a digit, negated. Read for a field of either kind, it gives
// the same outcome or refuses a unit of the other kind, never both kinds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/field.h"
#include "calc/field_value.h"
#include "fuzz/fuzz_text.h"

namespace rescalc::fuzz {
namespace {

using Reason = FieldValueError::Reason;

struct Outcome {
  bool refused = false;
  Reason reason = Reason::NotANumber;
  double value = 0;

  bool operator==(const Outcome& other) const {
    if (refused != other.refused) return false;
    if (refused) return reason == other.reason;
    // Bit for bit, the sign of a zero included.
    return value == other.value && std::signbit(value) == std::signbit(other.value);
  }
};

// Anything but a value or FieldValueError leaves this function and ends
// the run as a crash.
Outcome Read(const std::u16string& text, std::optional<Quantity> quantity = std::nullopt) {
  Outcome outcome;
  try {
    outcome.value = quantity ? ReadFieldValue(text, *quantity) : ReadFieldValue(text);
    FUZZ_CHECK(std::isfinite(outcome.value));
  } catch (const FieldValueError& error) {
    outcome.refused = true;
    outcome.reason = error.reason();
    FUZZ_CHECK(outcome.reason == Reason::NotANumber || outcome.reason == Reason::OutOfRange ||
               (quantity && outcome.reason == Reason::WrongUnit));
  }
  return outcome;
}

// Every printable ASCII character as its full-width twin.
std::u16string FullWidth(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= 0x21 && c <= 0x7E) c = static_cast<char16_t>(c + 0xFEE0);
  }
  return text;
}

void CheckText(const std::u16string& text) {
  const Outcome outcome = Read(text);

  if (!ContainsDigit(text)) {
    // No digit of any script: the unknown, never an error.
    FUZZ_CHECK(!outcome.refused && outcome.value == 0);
  }

  const Outcome resistance = Read(text, Quantity::Resistance);
  const Outcome voltage = Read(text, Quantity::Voltage);
  for (const Outcome& of_kind : {resistance, voltage}) {
    // A wrong unit is found before the range of the number is.
    const bool wrong_unit = of_kind.refused && of_kind.reason == Reason::WrongUnit;
    FUZZ_CHECK(of_kind == outcome ||
               (wrong_unit && !(outcome.refused && outcome.reason == Reason::NotANumber)));
  }
  FUZZ_CHECK(!(resistance.refused && voltage.refused && resistance.reason == Reason::WrongUnit &&
               voltage.reason == Reason::WrongUnit));

  FUZZ_CHECK(Read(u" \t\u3000" + text + u"\u00A0 \r\n") == outcome);
  FUZZ_CHECK(Read(FullWidth(text)) == outcome);

  if (!text.empty() && text.front() >= u'0' && text.front() <= u'9') {
    Outcome negated = outcome;
    negated.value = -outcome.value;
    FUZZ_CHECK(Read(u"-" + text) == negated);
    FUZZ_CHECK(Read(u"\u2212" + text) == negated);
  }
}

}  // namespace
}  // namespace rescalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rescalc::fuzz;
  CheckText(BytesAsUnits(data, size));
  CheckText(BytesAsUtf16Le(data, size));
  CheckText(DecodeLenientUtf8(data, size));
  return 0;
}
