/*
 * Lays out the strip's controls with their starting values, then turns what a person does with
 * them into signals. The constructor places and fills the controls, connects them, and gives them
 * their tips last. Changes leave through the signals, while the underline under a name changes
 * only when ShowPlayerToMove is called. Red has the controls numbered 1 and blue those numbered 2.
 */
#include "window/settings_strip.h"

#include "computer/strength.h"
#include "window/control_tip.h"
#include "window/wording.h"

#include <QToolTip>

namespace {

// How long the strip shows that a choice could not be kept.
constexpr int SettingNotKeptShownMs = 8000;

// Works on a copy of the label's own font, so its size and weight are kept.
void SetUnderline(QLabel& label, bool underline) {
    QFont font = label.font();
    font.setUnderline(underline);
    label.setFont(font);
}

// The geometry is relative to the control's parent: the discs, names and boxes of the players are
// placed within the panel, not within the strip.
void Place(QWidget& control, const char* name, QRect geometry) {
    control.setObjectName(QString::fromLatin1(name));
    control.setGeometry(geometry);
}

// Replaces the whole font, so an underline set earlier is lost: call SetUnderline after this, not
// before.
void SetCaption(QLabel& label, const QString& caption, bool bold) {
    label.setText(caption);
    label.setFont(VerdanaFont(CaptionFontPixels, bold));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

TSettingsStrip::TSettingsStrip(QWidget* parent) : QGroupBox(parent) {
    Place(*this, "SettingsBox", SettingsPlace);
    setAccessibleName(SettingsName());
    BuildSettings();
    BuildPlayers();
    Connect();
    BuildTips();
}

void TSettingsStrip::BuildSettings() {
    Place(sizeLabel_, "SizeLabel", SizeLabelPlace);
    SetCaption(sizeLabel_, SizeCaption(), false);
    sizeLabel_.setBuddy(&sizeEdit_);
    Place(strengthLabel_, "StrengthLabel", StrengthLabelPlace);
    SetCaption(strengthLabel_, StrengthCaption(), false);
    strengthLabel_.setBuddy(&strengthSlider_);

    Place(newGameButton_, "NewGameButton", NewGameButtonPlace);
    newGameButton_.setText(NewGameCaption());
    // With both off, the button does not become the one that a dialog presses on Enter.
    newGameButton_.setAutoDefault(false);
    newGameButton_.setDefault(false);

    Place(sizeEdit_, "SizeEdit", SizeEditPlace);
    sizeEdit_.setRange(MinBoardSize, MaxBoardSize);
    sizeEdit_.setSingleStep(1);
    sizeEdit_.setValue(MaxBoardSize);

    Place(strengthSlider_, "StrengthSlider", StrengthSliderPlace);
    // The range comes before the value, because a slider cuts a value to the range it has at that
    // moment. Qt's own range is 0 to 99, so a larger default set first would be lowered.
    strengthSlider_.setRange(MinStrength, MaxStrength);
    strengthSlider_.setValue(DefaultStrength);
    strengthSlider_.setTickPosition(QSlider::TicksBelow);
    strengthSlider_.setTickInterval(StrengthTickInterval);
    strengthSlider_.setSingleStep(1);
    strengthSlider_.setPageStep(StrengthPageStep);
}

void TSettingsStrip::BuildPlayers() {
    Place(playersPanel_, "PlayersPanel", PlayersPanelPlace);
    playersPanel_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    playersPanel_.setLineWidth(1);
    playersPanel_.setAccessibleName(PlayersName());

    Place(player1Disc_, "Player1Disc", Player1DiscPlace);
    player1Disc_.setAccessibleName(PlayerDiscName(RedPlayer));
    Place(player1Label_, "Player1Label", Player1LabelPlace);
    SetCaption(player1Label_, PlayerCaption(RedPlayer), true);
    // Red is shown as the player to move until ShowPlayerToMove says otherwise.
    SetUnderline(player1Label_, true);
    player1Label_.setAccessibleName(PlayerLabelName(RedPlayer));
    Place(player2Label_, "Player2Label", Player2LabelPlace);
    SetCaption(player2Label_, PlayerCaption(BluePlayer), true);
    player2Label_.setAccessibleName(PlayerLabelName(BluePlayer));
    Place(player2Disc_, "Player2Disc", Player2DiscPlace);
    player2Disc_.setAccessibleName(PlayerDiscName(BluePlayer));
    // Each label names its player's disc. A label that labels nothing is read out with every
    // group around it that the focus enters: the strip and the players' panel, so twice.
    player1Label_.setBuddy(&player1Disc_);
    player2Label_.setBuddy(&player2Disc_);

    Place(player1Computer_, "Player1Computer", Player1ComputerPlace);
    player1Computer_.setText(ComputerCaption());
    player1Computer_.setAccessibleName(ComputerBoxName(RedPlayer));
    Place(player2Computer_, "Player2Computer", Player2ComputerPlace);
    player2Computer_.setText(ComputerCaption());
    // The strip starts with a person as red and the computer as blue. No signal tells of this
    // tick, since Connect runs later: whoever needs the starting state reads it from ComputerBox.
    player2Computer_.setChecked(true);
    player2Computer_.setAccessibleName(ComputerBoxName(BluePlayer));
}

// Connected once the initial states are set, so building the strip raises no click.
void TSettingsStrip::Connect() {
    // Each call puts its second control right after its first, so the pairs form one chain only in
    // this order. Blue's box must stay at the end, as LastTabStop returns it.
    setTabOrder(&newGameButton_, &sizeEdit_);
    setTabOrder(&sizeEdit_, &strengthSlider_);
    setTabOrder(&strengthSlider_, &player1Computer_);
    setTabOrder(&player1Computer_, &player2Computer_);
    connect(&newGameButton_, &QPushButton::clicked, this, &TSettingsStrip::NewGameClicked);
    // A box toggles when code changes its tick too, so a change made through ComputerBox is
    // reported just like a click.
    connect(&player1Computer_, &QCheckBox::toggled, this,
            [this](bool ticked) { emit ComputerBoxChanged(RedPlayer, ticked); });
    connect(&player2Computer_, &QCheckBox::toggled, this,
            [this](bool ticked) { emit ComputerBoxChanged(BluePlayer, ticked); });
    connect(&strengthSlider_, &QSlider::valueChanged, this, &TSettingsStrip::StrengthChanged);
    // This policy makes Qt emit the signal below instead of calling the strip's context menu
    // handler. The position arrives in the strip's own pixels, hence the mapping to the screen.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint pixel) { emit MenuAsked(mapToGlobal(pixel)); });
}

// The captions and the players' panel show the strip's tip.
void TSettingsStrip::BuildTips() {
    SetControlTip(*this, StripTip);
    SetControlTip(newGameButton_, NewGameTip);
    SetControlTip(sizeEdit_, SizeTip);
    // A function rather than a fixed text, because the tip depends on the slider's value, read at
    // each call.
    SetControlTip(strengthSlider_, [this] { return StrengthTip(strengthSlider_.value()); });
    for (const int32_t player : {RedPlayer, BluePlayer}) {
        // The player is captured by value, since the loop variable is gone by the time a tip is
        // asked for later.
        SetControlTip(ComputerBox(player), [player] { return ComputerBoxTip(player); });
        SetControlTip(PlayerLabel(player), [player] { return PlayerTip(player); });
    }
    SetControlTip(player1Disc_, [] { return PlayerTip(RedPlayer); });
    SetControlTip(player2Disc_, [] { return PlayerTip(BluePlayer); });
}

// Both names are set on each call, which clears the previous underline. A number that is neither
// player's leaves both plain.
void TSettingsStrip::ShowPlayerToMove(int32_t player) {
    SetUnderline(player1Label_, player == RedPlayer);
    SetUnderline(player2Label_, player == BluePlayer);
}

void TSettingsStrip::ShowSettingNotKept() {
    // The point is the strip's bottom left corner, (0, 113) with the height given in
    // SettingsPlace. The empty rectangle means that moving the mouse out of an area does not hide
    // the tip, and the explicit time replaces the one Qt derives from the text's length.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), SettingNotKeptNews(), this, {},
                       SettingNotKeptShownMs);
}

// PutRight may change what the control shows, so it has to come before the read, and this method
// cannot be const.
int32_t TSettingsStrip::Size() {
    sizeEdit_.PutRight();
    return sizeEdit_.Value();
}

// Any number other than RedPlayer gets blue's box; nothing checks it. The three lookups below
// follow the same rule.
QCheckBox& TSettingsStrip::ComputerBox(int32_t player) {
    return player == RedPlayer ? player1Computer_ : player2Computer_;
}

QLabel& TSettingsStrip::PlayerLabel(int32_t player) {
    return player == RedPlayer ? player1Label_ : player2Label_;
}

const QCheckBox& TSettingsStrip::ComputerBox(int32_t player) const {
    return player == RedPlayer ? player1Computer_ : player2Computer_;
}

const QLabel& TSettingsStrip::PlayerLabel(int32_t player) const {
    return player == RedPlayer ? player1Label_ : player2Label_;
}
