#pragma once
// The colours every scene builder draws with: night-blue cards and wells, warm power, cool
// diamonds, teal and rose accents. A builder names a colour here rather than writing its own.
#include "engine/core/Math.h"

namespace scenes::palette {

using engine::Color;

// Surfaces
inline constexpr Color kCard = Color::Hex(0x222941);
inline constexpr Color kRow = Color::Hex(0x2B3350);
inline constexpr Color kWell = Color::Hex(0x151A2E);
inline constexpr Color kField = Color::Hex(0x1A2036);       // the board's backdrop
inline constexpr Color kBar = Color::Hex(0x252D4D, 0.96f);  // the top and bottom bars
inline constexpr Color kTitleNight = Color::Hex(0x141833);  // the title scene's sky
inline constexpr Color kTitleWell = Color::Hex(0x171C33);
inline constexpr Color kOfferWell = Color::Hex(0x1E8C69, 0.55f);  // behind a store offer's prize
inline constexpr Color kCloseButton = Color::Hex(0x3A4366);
inline constexpr Color kBarButton = Color::Hex(0x8E6BE0);
inline constexpr Color kSwitchOn = Color::Hex(0x33D1A0);

// Shades laid over what is behind
inline constexpr Color kDim = Color::Hex(0x070914, 0.78f);
inline constexpr Color kTitleDim = Color::Hex(0x080B18, 0.78f);
inline constexpr Color kShade = Color::Hex(0x0A0D1A, 0.6f);
inline constexpr Color kDeepShade = Color::Hex(0x0A0D1A, 0.66f);
inline constexpr Color kSilhouette = Color::Hex(0x0B0E1C, 0.85f);  // a chip level not reached yet
inline constexpr Color kBubble = Color::Hex(0x1B2140, 0.94f);      // the tutorial's speech bubble

// Text and outlines
inline constexpr Color kText = Color::Hex(0xF3F5FA);
inline constexpr Color kCream = Color::Hex(0xF4F1E8);
inline constexpr Color kSoftText = Color::Hex(0xB9C1DC);
inline constexpr Color kGreyText = Color::Hex(0x9AA3C4);
inline constexpr Color kVersionText = Color::Hex(0x8A93B5);
inline constexpr Color kTagline = Color::Hex(0xDDE2F5);
inline constexpr Color kIconTint = Color::Hex(0xC9D1EC);
inline constexpr Color kMuted = Color::Hex(0x4A5373);
inline constexpr Color kInk = Color::Hex(0x161B2F);
inline constexpr Color kAdInk = Color::Hex(0x1B2140);
inline constexpr Color kGardenInk = Color::Hex(0x0F3B2E);
inline constexpr Color kOutline = Color::Hex(0x10131F);
inline constexpr Color kAdOutline = Color::Hex(0x10142B);
inline constexpr Color kBarButtonOutline = Color::Hex(0x4B3390);
inline constexpr Color kAmberOutline = Color::Hex(0xB0620F);
inline constexpr Color kPowerText = Color::Hex(0xFFC24B);
inline constexpr Color kDiamondText = Color::Hex(0x7CC8FF);

// Accents
inline constexpr Color kGold = Color::Hex(0xFFC24D);
inline constexpr Color kAmber = Color::Hex(0xFFB547);
inline constexpr Color kTeal = Color::Hex(0x3DDBA4);
inline constexpr Color kRose = Color::Hex(0xFF6F91);
inline constexpr Color kBlue = Color::Hex(0x5AA9FF);

// Light over the scenery: later rounds of the places, and a bonus cell asleep (see bonus.json)
inline constexpr Color kDuskTint = Color::Hex(0xFFD9B8);
inline constexpr Color kNightTint = Color::Hex(0xAFC0FF);
inline constexpr Color kNeonTint = Color::Hex(0xE6B8FF);
inline constexpr Color kAsleepTint = Color(0.6f, 0.6f, 0.7f, 1);

}  // namespace scenes::palette
