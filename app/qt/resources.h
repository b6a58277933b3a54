#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace rescalc {

// The colour behind the background picture, where the picture does not
// reach: it stands for the desktop colour (the classic Windows one).
inline constexpr QRgb kDesktopColour = 0xFF3A6EA5;

// Form1's background picture, from the program's embedded resources.
[[nodiscard]] QPixmap LoadBackgroundPicture();

// The program's icon in every size embedded.
[[nodiscard]] QIcon LoadAppIcon();

}  // namespace rescalc
