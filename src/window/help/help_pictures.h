#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A picture of the rules, by the name the help's page gives it.
struct THelpPicture {
    QString name;
    QImage image;
};

// The rules' pictures, drawn by the board's own picture code on boards of size 3, twice as
// large and with a white margin: the board at the start, a red and a blue link, and a game won
// by red.
std::vector<THelpPicture> HelpPictures();
