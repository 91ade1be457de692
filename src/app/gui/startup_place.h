#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <string>

namespace tq {

class TFormNeu;
class TFormSplash;
class TFormTiteldaten;
class TQVerweis;

// Where this run of the program lives: its folder, the channel that tells a second start from
// the first, and the screen the window is placed on. Tests give their own.
struct StartupPlace {
    std::string programFolder;
    QString singleInstanceChannel;
    std::function<QSize()> screenSize;
};

// The forms that live beside the main window for the whole run.
struct CompanionForms {
    TQVerweis* QVerweis = nullptr;
    TFormNeu* FormNeu = nullptr;
    TFormSplash* FormSplash = nullptr;
    TFormTiteldaten* FormTiteldaten = nullptr;
};

}  // namespace tq
