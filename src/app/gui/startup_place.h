#pragma once

#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace tq {

class DatabasesReadAhead;
class TFormNeu;
class TFormSplash;
class TFormTiteldaten;
class TQVerweis;

// Where this run of the program lives: its folder, the channel that tells a second start from
// the first, and the screen the window is placed on. Tests give their own.
struct StartupPlace {
    std::string programFolder;
    // The database files of the program folder, read while the window is built; none for tests.
    std::shared_ptr<DatabasesReadAhead> databasesReadAhead;
    QString singleInstanceChannel;
    std::function<QSize()> screenSize;
    // Whether the search texts are built on other threads while the window waits for events. Off
    // for tests that change the records directly, with no event between.
    bool searchTextsAhead = false;
    // For tests: called by the building threads before each row's search text is stored.
    std::function<void(bool isReference, int row, const std::atomic<bool>& stop)>
        beforeStoringSearchText;
};

// The forms that live beside the main window for the whole run.
struct CompanionForms {
    TQVerweis* QVerweis = nullptr;
    TFormNeu* FormNeu = nullptr;
    TFormSplash* FormSplash = nullptr;
    TFormTiteldaten* FormTiteldaten = nullptr;
};

}  // namespace tq
