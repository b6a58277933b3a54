#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "calc/field_value.h"

namespace rescalc {
namespace {

using Reason = FieldValueError::Reason;

// Full-width forms count as their ASCII twins, the ideographic full stop as
// a decimal point and the minus sign as a hyphen-minus.
constexpr char16_t Fold(char16_t c) noexcept {
  if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFEE0);
  if (c == 0x3002) return u'.';
  if (c == 0x2212) return u'-';
  return c;
}

constexpr bool IsBlank(char16_t c) noexcept {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x00A0 || c == 0x3000 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0xFEFF;
}

constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The power of ten a multiplier letter stands for, if `c` is one.
constexpr std::optional<int> MultiplierExponent(char16_t c) noexcept {
  switch (c) {
    case u'p': return -12;
    case u'n': return -9;
    case u'u':
    case u'\u00B5':  // micro sign
    case u'\u03BC':  // Greek small mu
      return -6;
    case u'm': return -3;
    case u'k':
    case u'K': return 3;
    case u'M': return 6;
    case u'G': return 9;
    case u'T': return 12;
    default: return std::nullopt;
  }
}

// The single-letter units; they may also stand for the decimal point.
constexpr bool IsUnitLetter(char16_t c) noexcept {
  return c == u'R' || c == u'r' || c == u'V' || c == u'v' || c == u'\u03A9' || c == u'\u2126';
}

constexpr char16_t AsciiLower(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

// Exponents are kept within this bound while they are read. A larger one
// is out of range whatever the digits (no field holds a billion digits),
// unless the digits are all zero, which it leaves zero.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// Walks the trimmed text, folding each character as it is read, and
// writes the number it finds as plain ASCII for std::from_chars.
class NumberParser {
 public:
  explicit NumberParser(std::u16string_view text) : text_(text) {
    // Short numbers stay within the string's own small buffer.
    if (text.size() > 15) ascii_.reserve(text.size() + 16);
  }

  // True when the whole text is one number of the accepted form.
  bool Parse() {
    if (Peek() == u'+' || Peek() == u'-') negative_ = Next() == u'-';
    const std::size_t int_digits = CopyDigits();
    std::size_t frac_digits = 0;
    if (Peek() == u'.') {
      ++pos_;
      ascii_.push_back('.');
      frac_digits = CopyDigits();
    } else if (int_digits > 0 && IsPointLetter(Peek()) && IsDigit(PeekAt(1))) {
      return ParseLetterAsPoint();
    }
    if (int_digits + frac_digits == 0) return false;
    if (Peek() == u'e' || Peek() == u'E') {
      ++pos_;
      if (!ParseExponent()) return false;
    }
    SkipBlanks();
    if (auto shift = MultiplierExponent(Peek())) {
      ++pos_;
      exponent_ += *shift;
    }
    ParseUnit();
    return AtEnd();
  }

  // Converts what Parse accepted. Throws when a double cannot hold it.
  double Value() {
    if (exponent_ != 0) {
      ascii_.push_back('e');
      ascii_ += std::to_string(exponent_);
    }
    double value = 0;
    const char* first = ascii_.data();
    const char* last = first + ascii_.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) throw FieldValueError(Reason::OutOfRange);
    if (error != std::errc() || end != last) throw FieldValueError(Reason::NotANumber);
    return negative_ ? -value : value;
  }

 private:
  // "4k7", "4R7", "3V3": a multiplier or unit letter in place of the
  // decimal point. After a multiplier a unit may follow ("4k7Ω").
  bool ParseLetterAsPoint() {
    const char16_t letter = Next();
    ascii_.push_back('.');
    CopyDigits();
    if (auto shift = MultiplierExponent(letter)) {
      exponent_ += *shift;
      SkipBlanks();
      ParseUnit();
    }
    return AtEnd();
  }

  bool ParseExponent() {
    bool negative = false;
    if (Peek() == u'+' || Peek() == u'-') negative = Next() == u'-';
    if (!IsDigit(Peek())) return false;
    std::int64_t magnitude = 0;
    while (IsDigit(Peek())) {
      magnitude = std::min(magnitude * 10 + (Next() - u'0'), kExponentLimit);
    }
    exponent_ = negative ? -magnitude : magnitude;
    return true;
  }

  // An optional unit: Ω, R, r, V, v, or "ohm"/"ohms" in any case.
  void ParseUnit() {
    if (IsUnitLetter(Peek())) {
      ++pos_;
      return;
    }
    if (AsciiLower(Peek()) == u'o' && AsciiLower(PeekAt(1)) == u'h' &&
        AsciiLower(PeekAt(2)) == u'm') {
      pos_ += 3;
      if (AsciiLower(Peek()) == u's') ++pos_;
    }
  }

  static bool IsPointLetter(char16_t c) noexcept {
    return MultiplierExponent(c).has_value() || IsUnitLetter(c);
  }

  // Copies the run of digits at the cursor. A pasted text may hold
  // millions, so the run is measured first and copied in one block.
  std::size_t CopyDigits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(Fold(text_[pos_]))) ++pos_;
    const std::size_t count = pos_ - start;
    const std::size_t end = ascii_.size();
    ascii_.resize(end + count);
    std::transform(text_.begin() + static_cast<std::ptrdiff_t>(start),
                   text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                   ascii_.begin() + static_cast<std::ptrdiff_t>(end),
                   [](char16_t c) { return static_cast<char>(Fold(c)); });
    return count;
  }

  void SkipBlanks() {
    while (IsBlank(Peek())) ++pos_;
  }

  [[nodiscard]] char16_t PeekAt(std::size_t ahead) const noexcept {
    return pos_ + ahead < text_.size() ? Fold(text_[pos_ + ahead]) : u'\0';
  }
  [[nodiscard]] char16_t Peek() const noexcept { return PeekAt(0); }
  char16_t Next() noexcept { return Fold(text_[pos_++]); }
  [[nodiscard]] bool AtEnd() const noexcept { return pos_ == text_.size(); }

  std::u16string_view text_;
  std::size_t pos_ = 0;
  bool negative_ = false;
  std::int64_t exponent_ = 0;
  std::string ascii_;
};

std::u16string_view Trim(std::u16string_view text) noexcept {
  const auto blank = [](char16_t c) { return IsBlank(Fold(c)); };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank);
  return {first, last.base()};
}

// Most texts are plain ASCII decimals such as "4700" or "1.25e-3", which
// std::from_chars reads exactly as the full grammar would. Those are read
// straight from a copy on the stack; nullopt sends every other text, and
// every one from_chars does not take whole, to the full parser.
std::optional<double> ReadPlainDecimal(std::u16string_view text) {
  constexpr std::size_t kMaxLength = 48;
  if (text.empty() || text.size() > kMaxLength || text.front() == u'+') return std::nullopt;
  std::array<char, kMaxLength> ascii;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsDigit(c) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E') {
      return std::nullopt;
    }
    ascii[i] = static_cast<char>(c);
  }
  double value = 0;
  const char* last = ascii.data() + text.size();
  const auto [end, error] = std::from_chars(ascii.data(), last, value);
  if (end != last) return std::nullopt;
  if (error == std::errc::result_out_of_range) throw FieldValueError(Reason::OutOfRange);
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

double ReadFieldValue(std::u16string_view text) {
  if (const std::optional<double> plain = ReadPlainDecimal(text)) return *plain;
  const std::u16string_view number = Trim(text);
  NumberParser parser(number);
  if (parser.Parse()) return parser.Value();
  // Not a number of the accepted form: a text without any digit holds no
  // number and marks the unknown; anything else is an error, never cut
  // short to the number it starts with.
  const bool has_digit = std::any_of(number.begin(), number.end(),
                                     [](char16_t c) { return IsDigit(Fold(c)); });
  if (has_digit) throw FieldValueError(Reason::NotANumber);
  return 0;
}

}  // namespace rescalc
