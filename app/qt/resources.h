#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

namespace rescalc {

// The colour behind the background picture, where the picture does not
// reach: it stands for the desktop colour (the classic Windows one).
inline constexpr QRgb kDesktopColour = 0xFF3A6EA5;

// Form1's background picture, drawn from the program's read-only data
// without a copy. Null if the resource is missing or malformed.
[[nodiscard]] QImage LoadBackgroundPicture();

// The program's icon in every size embedded.
[[nodiscard]] QIcon LoadAppIcon();

}  // namespace rescalc
