#include "app/text/message_lines.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rescalc::text {
namespace {

// Marks that stay with the character before them.
constexpr std::u16string_view kClosing = u"，。、；：！？）》」』】〉”’%,.;:!?)]";
// Marks that stay with the character after them.
constexpr std::u16string_view kOpening = u"（《「『【〈“‘([";
// Where a clause ends: a line that ends here reads as a whole.
constexpr std::u16string_view kClauseEnds = u"，；：。、";

bool IsIn(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

// Han characters, CJK punctuation and full-width forms: a line may end
// before or after any of them.
bool IsWide(char16_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c == u'“' || c == u'”' ||
         c == u'‘' || c == u'’';
}

// Whether a line may end between text[at - 1] and text[at].
bool CanBreakBefore(std::u16string_view text, std::size_t at) {
  const char16_t before = text[at - 1];
  const char16_t after = text[at];
  if (after == u' ' || IsIn(kClosing, after) || IsIn(kOpening, before)) return false;
  if (before == u' ') {
    // A number and its unit ("10 kΩ") stay on one line.
    const bool unit = at >= 2 && text[at - 2] >= u'0' && text[at - 2] <= u'9' && !IsWide(after);
    return !unit;
  }
  return IsWide(before) || IsWide(after);
}

// The line text[begin, end) as measured: without the space it may end with.
std::u16string_view Measured(std::u16string_view text, std::size_t begin, std::size_t end) {
  std::u16string_view line = text.substr(begin, end - begin);
  if (!line.empty() && line.back() == u' ') line.remove_suffix(1);
  return line;
}

// How many characters a line holds, its closing marks not counted.
std::size_t Characters(std::u16string_view line) {
  std::size_t count = 0;
  for (const char16_t c : line) {
    if (!IsIn(kClosing, c) && !(c >= 0xDC00 && c <= 0xDFFF)) ++count;
  }
  return count;
}

// The places one paragraph's lines start at, after its first.
std::vector<std::size_t> LineStarts(std::u16string_view text, const LineWidth& width,
                                    int max_width) {
  std::vector<std::size_t> breaks;
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    // The furthest break that still fits, or the first at all.
    std::size_t fitting = 0;
    for (std::size_t at = begin + 1; at <= text.size(); ++at) {
      if (at < text.size() && !CanBreakBefore(text, at)) continue;
      if (fitting != 0 && width(Measured(text, begin, at)) > max_width) break;
      fitting = at;
    }
    end = fitting;
    if (end < text.size()) breaks.push_back(end);
  }
  // A last line of one character: the line before ends earlier.
  if (!breaks.empty() && Characters(text.substr(breaks.back())) == 1) {
    const std::size_t previous = breaks.size() > 1 ? breaks[breaks.size() - 2] : 0;
    const auto fits = [&](std::size_t at) {
      return width(Measured(text, at, text.size())) <= max_width;
    };
    std::size_t moved = 0;
    for (std::size_t at = breaks.back() - 1; at > previous && moved == 0; --at) {
      if (IsIn(kClauseEnds, text[at - 1]) && CanBreakBefore(text, at) && fits(at)) moved = at;
    }
    for (std::size_t at = breaks.back() - 1; at > previous && moved == 0; --at) {
      if (CanBreakBefore(text, at) && fits(at)) moved = at;
    }
    if (moved != 0) breaks.back() = moved;
  }
  return breaks;
}

}  // namespace

std::u16string BrokenIntoLines(std::u16string_view message, const LineWidth& width, int max_width,
                               std::u16string_view line_break) {
  std::u16string broken;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = std::min(message.find(u'\n', begin), message.size());
    const std::u16string_view paragraph = message.substr(begin, end - begin);
    std::size_t from = 0;
    for (const std::size_t at : LineStarts(paragraph, width, max_width)) {
      broken += paragraph.substr(from, at - from);
      broken += line_break;
      from = at;
    }
    broken += paragraph.substr(from);
    if (end == message.size()) break;
    broken += u'\n';
    begin = end + 1;
  }
  return broken;
}

}  // namespace rescalc::text
