// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area in pixels: the picture with the keypad on the
// left, the sheet's column on the right, the status bar below both.
#pragma once

namespace zyg {

inline constexpr int keypadAreaWidth = 375;
inline constexpr int sheetColumnWidth = 290;
inline constexpr int clientWidthWithSheet = keypadAreaWidth + sheetColumnWidth;
inline constexpr int clientWidthWithoutSheet = keypadAreaWidth;
inline constexpr int statusLineHeight = 19;
inline constexpr int clientHeight = 359 + statusLineHeight;

} // namespace zyg
