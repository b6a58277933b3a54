// WriteFieldValue and ReadFieldValue on arbitrary doubles: the input is
// read as a sequence of 8-byte doubles, and each finite one is written as
// a field's text and read back. The value read is finite, zero only for
// zero, within a relative 1e-14 of the value written, and writing it again
// gives the same text, so a computed value survives being read as an input.
// WriteStandardValue's text reads back as the very same double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/field_value.h"
#include "fuzz/fuzz_text.h"

namespace rescalc::fuzz {
namespace {

bool IsNumberCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e';
}

void CheckRoundTrip(double x) {
  const std::u16string text = WriteFieldValue(x);
  FUZZ_CHECK(!text.empty() && text.size() <= 24);
  for (const char16_t c : text) FUZZ_CHECK(IsNumberCharacter(c));

  double back = 0;
  try {
    back = ReadFieldValue(text);
  } catch (const FieldValueError&) {
    FUZZ_CHECK(!"a written value is refused when read back");
  }
  FUZZ_CHECK(std::isfinite(back));
  FUZZ_CHECK((back == 0) == (x == 0));
  if (x != 0) {
    FUZZ_CHECK(std::fabs(back - x) <= 1e-14 * std::fabs(x));
    FUZZ_CHECK(std::signbit(back) == std::signbit(x));
    // The sign is the only difference between a value and its negation.
    FUZZ_CHECK(WriteFieldValue(-x) == (x < 0 ? text.substr(1) : u"-" + text));
  }
  FUZZ_CHECK(WriteFieldValue(back) == text);

  // Plain decimals for 1e-5 <= |x| < 1e15 (as rounded to 15 digits),
  // exponent form outside.
  const bool exponent_form = text.find(u'e') != std::u16string::npos;
  const double magnitude = std::fabs(back);
  if (back != 0) FUZZ_CHECK(exponent_form == (magnitude < 1e-5 || magnitude >= 1e15));
}

void CheckStandardRoundTrip(double x) {
  const std::u16string text = WriteStandardValue(x);
  double back = 0;
  try {
    back = ReadFieldValue(text);
  } catch (const FieldValueError&) {
    FUZZ_CHECK(!"a written standard value is refused when read back");
  }
  // Bit for bit, but for the sign of zero, which is written as "0".
  FUZZ_CHECK(back == x && (x == 0 || std::signbit(back) == std::signbit(x)));
  FUZZ_CHECK(WriteStandardValue(back) == text);
}

}  // namespace
}  // namespace rescalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data + i, sizeof x);
    if (!std::isfinite(x)) continue;
    rescalc::fuzz::CheckRoundTrip(x);
    rescalc::fuzz::CheckStandardRoundTrip(x);
  }
  return 0;
}
