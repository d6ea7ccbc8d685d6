// Sizes and positions of the forms are given in twips: 15 twips to a pixel.
#pragma once

namespace Twips {

inline constexpr int Per_Pixel = 15;

// Rounded to the nearest pixel.
inline constexpr int Naar_Pixels(int twips)
{
    return twips >= 0 ? (twips + Per_Pixel / 2) / Per_Pixel : -((-twips + Per_Pixel / 2) / Per_Pixel);
}

inline constexpr int Van_Pixels(int pixels) { return pixels * Per_Pixel; }

}  // namespace Twips
