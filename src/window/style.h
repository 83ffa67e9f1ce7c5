#pragma once

#include "window/board/player_colour.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>

// How the window looks, written once: the players' colours (the board's own, written with it),
// the fonts, and where each control stands, in pixels of a screen of 96 dots per inch.

// Verdana where it is installed, else the closest sans-serif (DejaVu Sans on Debian).
inline QFont VerdanaFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The window's own font, and the larger one of the strip's captions and the players' names.
inline constexpr int WindowFontPixels = 11;
inline constexpr int CaptionFontPixels = 13;

// The window cannot be resized: the strip above, the board view below.
inline constexpr QSize WindowSize(474, 528);
inline constexpr QRect BoardViewPlace(0, 113, 474, 415);
inline constexpr QRect SettingsPlace(0, 0, 474, 113);

// The strip's controls, within the strip.
inline constexpr QRect SizeLabelPlace(368, 24, 34, 16);
inline constexpr QRect StrengthLabelPlace(224, 64, 136, 16);
inline constexpr QRect NewGameButtonPlace(224, 16, 137, 41);
inline constexpr QRect SizeEditPlace(408, 24, 41, 22);
inline constexpr QRect StrengthSliderPlace(224, 80, 241, 17);
inline constexpr QRect PlayersPanelPlace(2, 15, 207, 96);

// The players' panel's controls, within the panel.
inline constexpr QRect Player1DiscPlace(72, 24, 25, 17);
inline constexpr QRect Player1LabelPlace(8, 24, 62, 16);
inline constexpr QRect Player2LabelPlace(8, 57, 62, 16);
inline constexpr QRect Player2DiscPlace(72, 56, 25, 17);
inline constexpr QRect Player1ComputerPlace(96, 24, 97, 17);
inline constexpr QRect Player2ComputerPlace(96, 56, 81, 17);

// The strength slider's ticks, and the step of its page keys.
inline constexpr int StrengthTickInterval = 100;
inline constexpr int StrengthPageStep = 2;

// The window's title, icon, frame, fixed size, colours and font, and the board view's place and
// name.
void StyleWindow(QWidget& window, QWidget& boardView);
