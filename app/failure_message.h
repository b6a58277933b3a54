#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace rescalc {

// The Chinese text a front-end shows for a failure that left a handler.
[[nodiscard]] std::u16string FailureMessage(const std::exception_ptr& failure);

// How much of a field's text a message quotes, in characters.
inline constexpr std::size_t kExcerptLength = 20;

// The start of `text`, fit to quote in a message box: at most
// kExcerptLength characters (a surrogate pair counts as one) and "…" when
// cut, control characters as spaces, and a broken surrogate as the
// replacement character.
[[nodiscard]] std::u16string Excerpt(std::u16string_view text);

}  // namespace rescalc
