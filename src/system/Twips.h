#pragma once

#include <QRect>

// Screen measures of the forms are twips: 15 twips make one logical pixel at 96 dpi.
// Qt scales logical pixels to the screen's density itself.
constexpr int Twips(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

constexpr int DaPixel(int pixels)
{
    return pixels * 15;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
