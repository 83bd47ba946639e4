/*
 * Packs red, green and blue bytes into one integer and takes them out again, all at compile time
 * where the arguments allow.
 */
#pragma once
#include <cstdint>

namespace karvelin {

// A 24-bit colour as 0x00RRGGBB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Each byte is widened before it is shifted: RGB(192, 220, 192) gives 0x00C0DCC0.
  return (TColor(r) << 16) | (TColor(g) << 8) | TColor(b);
}
// The narrowing cast keeps the low eight bits, so bits 24 to 31 of c never show.
constexpr std::uint8_t RedOf(TColor c) { return std::uint8_t(c >> 16); }
constexpr std::uint8_t GreenOf(TColor c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t BlueOf(TColor c) { return std::uint8_t(c); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clBtnFace = RGB(240, 240, 240);

}  // namespace karvelin
