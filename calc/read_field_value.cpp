#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "calc/field_value.h"
#include "calc/powers_of_ten.h"

namespace rescalc {
namespace {

using Reason = FieldValueError::Reason;

// Full-width forms count as their ASCII twins, the ideographic full stop as
// a decimal point and the minus sign as a hyphen-minus.
constexpr char16_t Fold(char16_t c) noexcept {
  if (c < 0x80) return c;
  if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFEE0);
  if (c == 0x3002) return u'.';
  if (c == 0x2212) return u'-';
  return c;
}

constexpr bool IsBlank(char16_t c) noexcept {
  if (c > u' ' && c < 0x80) return false;
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x00A0 || c == 0x3000 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0xFEFF;
}

constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The first code point of each run of ten decimal digits (Unicode category
// Nd) as of Unicode 15, ASCII and full-width included. A text with one of
// these holds a number, even where this program cannot read it.
constexpr std::array<char32_t, 68> kDigitZeros{
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};

bool IsAnyDigit(char32_t c) noexcept {
  // The last run that starts at or before c.
  const auto next = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), c);
  return next != kDigitZeros.begin() && c - *(next - 1) < 10;
}

}  // namespace

// A lone surrogate is no digit.
bool ContainsDigit(std::u16string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (IsAnyDigit(c)) return true;
  }
  return false;
}

namespace {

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

// The Chinese multipliers, which stand only before a Chinese unit word:
// 千欧, 兆欧, 毫伏, 微伏.
constexpr std::optional<int> ChineseMultiplierExponent(char16_t c) noexcept {
  switch (c) {
    case u'千': return 3;
    case u'兆': return 6;
    case u'毫': return -3;
    case u'微': return -6;
    default: return std::nullopt;
  }
}

// What a single-letter unit measures; such a letter may also stand for the
// decimal point.
constexpr std::optional<Quantity> UnitLetter(char16_t c) noexcept {
  switch (c) {
    case u'R':
    case u'r':
    case u'\u03A9':  // Greek capital omega
    case u'\u2126':  // ohm sign
      return Quantity::Resistance;
    case u'V':
    case u'v': return Quantity::Voltage;
    default: return std::nullopt;
  }
}

constexpr char16_t AsciiLower(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

// Exponents are kept within this bound while they are read. A larger one
// is out of range whatever the digits (no field holds a billion digits),
// unless the digits are all zero, which it leaves zero.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// The ASCII text handed to std::from_chars. Field texts are short, so it
// is built on the stack; only a pasted text of many digits takes the heap.
class AsciiNumber {
 public:
  // Room for `size` characters and an exponent.
  explicit AsciiNumber(std::size_t size) : capacity_(size + kExponentRoom) {
    if (capacity_ > small_.size()) large_.resize(capacity_);
    data_ = large_.empty() ? small_.data() : large_.data();
  }
  AsciiNumber(const AsciiNumber&) = delete;
  AsciiNumber& operator=(const AsciiNumber&) = delete;

  // Where the next `count` characters go.
  char* Extend(std::size_t count) noexcept {
    char* const next = data_ + size_;
    size_ += count;
    return next;
  }
  void Put(char c) noexcept { *Extend(1) = c; }
  [[nodiscard]] const char* begin() const noexcept { return data_; }
  [[nodiscard]] const char* end() const noexcept { return data_ + size_; }
  // The room left after what was written, for the exponent.
  [[nodiscard]] char* room_end() noexcept { return data_ + capacity_; }

 private:
  static constexpr std::size_t kExponentRoom = 24;
  std::size_t capacity_;
  std::array<char, 64> small_;
  std::vector<char> large_;
  char* data_;
  std::size_t size_ = 0;
};

// Walks the trimmed text, folding each character as it is read, and
// writes the number it finds as plain ASCII for std::from_chars.
class NumberParser {
 public:
  explicit NumberParser(std::u16string_view text) : text_(text), ascii_(text.size()) {}

  // True when the whole text is one number of the accepted form.
  bool Parse() {
    if (Peek() == u'+' || Peek() == u'-') negative_ = Next() == u'-';
    if ((Peek() == u'R' || Peek() == u'r') && IsDigit(PeekAt(1))) {
      // "R47": a leading R is the decimal point of "0R47".
      ++pos_;
      unit_ = Quantity::Resistance;
      ascii_.Put('0');
      ascii_.Put('.');
      CopyDigits(true);
      return AtEnd();
    }
    const std::size_t int_digits = CopyDigits();
    // Most texts are plain decimals such as "4700" or "1.25": once the
    // digits reach the end, nothing else can follow.
    if (AtEnd()) return int_digits > 0;
    std::size_t frac_digits = 0;
    if (Peek() == u'.') {
      ++pos_;
      ascii_.Put('.');
      frac_digits = CopyDigits(true);
      if (AtEnd()) return int_digits + frac_digits > 0;
    } else if (int_digits > 0 && IsPointLetter(Peek()) && IsDigit(PeekAt(1))) {
      return ParseLetterAsPoint();
    }
    if (int_digits + frac_digits == 0) return false;
    if (Peek() == u'e' || Peek() == u'E') {
      ++pos_;
      if (!ParseExponent()) return false;
    }
    return ParseSuffix();
  }

  // The kind of unit the text named, if it named one.
  [[nodiscard]] std::optional<Quantity> unit() const noexcept { return unit_; }
  // Why Parse refused the text, where more is known than that it did.
  [[nodiscard]] FieldValueError::Detail detail() const noexcept { return detail_; }

  // Converts what Parse accepted. Throws when a double cannot hold it.
  double Value() {
    // A number of at most 2^53 and a power of ten up to 22 are both exact
    // doubles, so one multiplication or division, rounded to nearest in
    // double precision (every build uses SSE2 arithmetic), gives the
    // correctly rounded value, as std::from_chars would, and much sooner.
    const std::int64_t power = exponent_ - fraction_digits_;
    if (significant_ <= kExactDigits && mantissa_ <= kExactMantissa && power >= -22 &&
        power <= 22) {
      const auto mantissa = static_cast<double>(mantissa_);
      const double value = power < 0 ? mantissa / kPowersOfTen[static_cast<std::size_t>(-power)]
                                     : mantissa * kPowersOfTen[static_cast<std::size_t>(power)];
      return negative_ ? -value : value;
    }
    if (exponent_ != 0) {
      ascii_.Put('e');
      char* const first = ascii_.Extend(0);
      const char* const last = std::to_chars(first, ascii_.room_end(), exponent_).ptr;
      ascii_.Extend(static_cast<std::size_t>(last - first));
    }
    double value = 0;
    const char* first = ascii_.begin();
    const char* last = ascii_.end();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) throw FieldValueError(Reason::OutOfRange);
    if (error != std::errc() || end != last) throw FieldValueError(Reason::NotANumber);
    return negative_ ? -value : value;
  }

 private:
  // "4k7", "4R7", "3V3": a multiplier or unit letter in place of the
  // decimal point. After a multiplier a unit may follow ("4k7 Ω").
  bool ParseLetterAsPoint() {
    const char16_t letter = Next();
    ascii_.Put('.');
    CopyDigits(true);
    if (auto shift = MultiplierExponent(letter)) {
      exponent_ += *shift;
      SkipBlanks();
      ParseUnit();
    } else {
      unit_ = UnitLetter(letter);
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

  // What may follow the number, each part optional and blanks between:
  // a multiplier ("meg" among them), then a unit. A Chinese multiplier
  // needs a Chinese unit word after it ("4.7千欧", not "4.7千").
  bool ParseSuffix() {
    if (AtEnd()) return true;
    SkipBlanks();
    if (AsciiLower(Peek()) == u'm' && AsciiLower(PeekAt(1)) == u'e' &&
        AsciiLower(PeekAt(2)) == u'g') {
      // "2.2meg", mega as SPICE writes it. An "m" or "M" with an "e"
      // after it read as nothing else, so no other text reads otherwise.
      pos_ += 3;
      exponent_ += 6;
      SkipBlanks();
    } else if (auto shift = MultiplierExponent(Peek())) {
      ++pos_;
      exponent_ += *shift;
      SkipBlanks();
    } else if (auto chinese = ChineseMultiplierExponent(Peek())) {
      ++pos_;
      exponent_ += *chinese;
      SkipBlanks();
      if (Peek() != u'欧' && Peek() != u'伏')
        detail_ = FieldValueError::Detail::ChineseMultiplierAlone;
      return ParseChineseUnit() && AtEnd();
    }
    ParseUnit();
    return AtEnd();
  }

  // An optional unit: Ω, R, r, V, v, "ohm"/"ohms" in any case, or a
  // Chinese unit word.
  void ParseUnit() {
    if (auto letter = UnitLetter(Peek())) {
      ++pos_;
      unit_ = letter;
      return;
    }
    if (AsciiLower(Peek()) == u'o' && AsciiLower(PeekAt(1)) == u'h' &&
        AsciiLower(PeekAt(2)) == u'm') {
      pos_ += 3;
      if (AsciiLower(Peek()) == u's') ++pos_;
      unit_ = Quantity::Resistance;
      return;
    }
    ParseChineseUnit();
  }

  // 欧 or 欧姆 (ohms), 伏 or 伏特 (volts).
  bool ParseChineseUnit() {
    if (Peek() == u'欧') {
      pos_ += PeekAt(1) == u'姆' ? 2 : 1;
      unit_ = Quantity::Resistance;
      return true;
    }
    if (Peek() == u'伏') {
      pos_ += PeekAt(1) == u'特' ? 2 : 1;
      unit_ = Quantity::Voltage;
      return true;
    }
    return false;
  }

  static bool IsPointLetter(char16_t c) noexcept {
    return MultiplierExponent(c).has_value() || UnitLetter(c).has_value();
  }

  // Copies the run of digits at the cursor; the buffer has room for the
  // whole text. The first 19 significant digits are also kept as an
  // integer, for the exact short road in Value.
  std::size_t CopyDigits(bool fraction = false) {
    const std::size_t start = pos_;
    char* out = ascii_.Extend(0);
    for (; pos_ < text_.size(); ++pos_) {
      char16_t c = text_[pos_];
      if (c >= u'０' && c <= u'９') c = Fold(c);
      if (!IsDigit(c)) break;
      *out++ = static_cast<char>(c);
      const auto digit = static_cast<std::uint64_t>(c - u'0');
      if (mantissa_ != 0 || digit != 0) {
        if (++significant_ <= kExactDigits) mantissa_ = mantissa_ * 10 + digit;
      }
    }
    const std::size_t count = pos_ - start;
    ascii_.Extend(count);
    if (fraction) fraction_digits_ += static_cast<std::int64_t>(count);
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

  static constexpr std::int64_t kExactDigits = 19;
  static constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;

  std::u16string_view text_;
  std::size_t pos_ = 0;
  std::uint64_t mantissa_ = 0;
  std::int64_t significant_ = 0;
  std::int64_t fraction_digits_ = 0;
  bool negative_ = false;
  std::int64_t exponent_ = 0;
  std::optional<Quantity> unit_;
  FieldValueError::Detail detail_ = FieldValueError::Detail::None;
  AsciiNumber ascii_;
};

std::u16string_view Trim(std::u16string_view text) noexcept {
  if (text.empty() || (!IsBlank(Fold(text.front())) && !IsBlank(Fold(text.back())))) return text;
  const auto blank = [](char16_t c) { return IsBlank(Fold(c)); };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank);
  return {first, last.base()};
}

bool DigitAt(std::u16string_view text, std::size_t i) noexcept {
  return i < text.size() && IsDigit(Fold(text[i]));
}

// `text` mended as `detail` says: each comma between two digits made a
// decimal point (DecimalComma), or each run of blanks between two digits
// taken out (BlankInNumber). Empty when there is nothing to mend.
std::u16string Mended(std::u16string_view text, FieldValueError::Detail detail) {
  const bool comma = detail == FieldValueError::Detail::DecimalComma;
  std::u16string mended;
  std::size_t copied = 0;  // how much of `text` is in `mended`
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!DigitAt(text, i - 1)) continue;
    std::size_t end = i;
    if (comma) {
      if (Fold(text[i]) == u',') ++end;
    } else {
      while (end < text.size() && IsBlank(Fold(text[end]))) ++end;
    }
    if (end == i || !DigitAt(text, end)) continue;
    mended.append(text.substr(copied, i - copied));
    if (comma) mended += u'.';
    copied = end;
    i = end;
  }
  if (copied == 0) return {};
  mended.append(text.substr(copied));
  return mended;
}

// Why a text with a digit is not a number, where more is known than that
// it is not: what the parser found, or else the one mend that makes it
// read. Only a refused text is copied and parsed again.
FieldValueError::Detail RefusalDetail(std::u16string_view text, FieldValueError::Detail found) {
  using Detail = FieldValueError::Detail;
  if (found != Detail::None) return found;
  for (const Detail mend : {Detail::DecimalComma, Detail::BlankInNumber}) {
    const std::u16string mended = Mended(text, mend);
    if (!mended.empty() && NumberParser(mended).Parse()) return mend;
  }
  return Detail::None;
}

double Read(std::u16string_view text, std::optional<Quantity> quantity) {
  const std::u16string_view number = Trim(text);
  NumberParser parser(number);
  if (parser.Parse()) {
    if (quantity && parser.unit() && *parser.unit() != *quantity) {
      throw FieldValueError(Reason::WrongUnit);
    }
    return parser.Value();
  }
  // Not a number of the accepted form: a text without any digit holds no
  // number and marks the unknown; anything else is an error, never cut
  // short to the number it starts with.
  if (ContainsDigit(number)) {
    throw FieldValueError(Reason::NotANumber, RefusalDetail(number, parser.detail()));
  }
  return 0;
}

}  // namespace

double ReadFieldValue(std::u16string_view text) { return Read(text, std::nullopt); }

double ReadFieldValue(std::u16string_view text, Quantity quantity) { return Read(text, quantity); }

}  // namespace rescalc
