#pragma once

#include <QString>
#include <string_view>

namespace rescalc {

// A QString holding the same UTF-16 text.
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rescalc
