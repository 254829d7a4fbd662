#pragma once

// Screen positions and sizes of the windows are given in twips: 15 twips make one pixel.
namespace ui
{

constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}
constexpr int twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace ui
