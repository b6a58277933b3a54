#pragma once

// Form1's 22 controls at 96 DPI, in pixels from the client area's
// top-left corner, written out by hand from the twips of the window's
// layout (15 twips to a pixel): what the window must look like, for the
// toolkit-free test of the layout and the Qt window's test alike.

#include <array>
#include <string_view>

namespace rescalc::layout_pixels {

struct PixelRect {
  std::string_view name;
  int x, y, width, height;
};

// clang-format off
inline constexpr std::array<PixelRect, 22> kControls{{
    {"Label1",    24,   8,  81, 25},
    {"Text1",     24,  32,  97, 33},
    {"Text2",    144,  32, 105, 33},
    {"Text3",    280,  32, 113, 33},
    {"Command1", 400,  40,  57, 41},
    {"Label2",    40,  80,  49, 25},
    {"Label3",   152,  80,  49, 25},
    {"Label4",   304,  80,  49, 25},
    {"Label5",    24, 120,  81, 25},
    {"Command2", 400, 168,  57, 41},
    {"Text4",     24, 176, 105, 33},
    {"Text5",    144, 176, 105, 33},
    {"Text6",    280, 176, 116, 33},
    {"Label6",    40, 216,  57, 25},
    {"Label7",   152, 216,  57, 25},
    {"Label8",   296, 216,  49, 25},
    {"Text7",     24, 240,  97, 33},
    {"Command3", 400, 240,  57, 41},
    {"Label9",    32, 288,  57, 25},
    {"Command6", 200, 312,  49, 33},
    {"Command5", 304, 312,  49, 33},
    {"Command4", 400, 312,  57, 33},
}};
// clang-format on

// The client area, and where the layout puts its top-left corner.
inline constexpr int kClientWidth = 474;
inline constexpr int kClientHeight = 382;
inline constexpr int kFormLeft = 428;
inline constexpr int kFormTop = 364;

}  // namespace rescalc::layout_pixels
