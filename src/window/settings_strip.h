#pragma once

#include "window/controls/colour_disc.h"
#include "window/controls/size_edit.h"
#include "window/controls/strength_slider.h"
#include "window/style.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <cstdint>

// The settings strip above the board view: the button "Nouvelle partie", the size and the
// strength, and the players' panel with each player's name, colour and "Ordinateur" box. It
// places its controls, orders their tab stops, names them for assistive tools, and reports what
// a person does with them; it shows the player to move as it is told.
class TSettingsStrip : public QGroupBox {
    Q_OBJECT

  public:
    explicit TSettingsStrip(QWidget* parent);

    // Underlines the name of the player to move; both names stay bold.
    void ShowPlayerToMove(int32_t player);
    // Says for a while, under the strip, that a choice could not be kept for the next run.
    void ShowSettingNotKept();
    // The size as the button reads it: a whole number out of range is first brought within it
    // and shown so, as leaving the control does.
    int32_t Size();

    QPushButton& NewGameButton() { return newGameButton_; }
    TSizeEdit& SizeEdit() { return sizeEdit_; }
    TStrengthSlider& StrengthSlider() { return strengthSlider_; }
    QCheckBox& ComputerBox(int32_t player);
    QLabel& PlayerLabel(int32_t player);
    const QCheckBox& ComputerBox(int32_t player) const;
    const QLabel& PlayerLabel(int32_t player) const;
    // The last control of the strip in the tab order.
    QWidget& LastTabStop() { return player2Computer_; }

  signals:
    void NewGameClicked();
    void ComputerBoxChanged(int32_t player, bool ticked);
    void StrengthChanged(int strength);
    // The right button anywhere on the strip but the size control, at a pixel of the screen.
    void MenuAsked(QPoint globalPixel);

  private:
    void BuildSettings();
    void BuildPlayers();
    void Connect();
    void BuildTips();

    // Each parent before its children.
    QPushButton newGameButton_{this};
    TSizeEdit sizeEdit_{this};
    TStrengthSlider strengthSlider_{this};
    QLabel sizeLabel_{this};
    QLabel strengthLabel_{this};
    QFrame playersPanel_{this};
    TColourDisc player1Disc_{PlayerColour(RedPlayer), &playersPanel_};
    QLabel player1Label_{&playersPanel_};
    QLabel player2Label_{&playersPanel_};
    TColourDisc player2Disc_{PlayerColour(BluePlayer), &playersPanel_};
    QCheckBox player1Computer_{&playersPanel_};
    QCheckBox player2Computer_{&playersPanel_};
};
