#pragma once

#include "app/gui/desktop_seams.h"
#include "app/gui/fenster.h"
#include "app/gui/form_splash.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/form_querverweis.h"
#include "references/gui/form_titeldaten.h"

namespace tq {

// The five forms of the program with the real world behind them. The message window is created
// first, so that the start-up of the main window can already report through it; the main window
// stays the form whose closing ends the program.
struct ProgramWindows {
    ProgramWindows(ProgramState& state, StartupPlace place);

    TFormSplash FormSplash;
    DesktopSeams seams;
    TFenster Fenster;
    TQVerweis QVerweis;
    TFormNeu FormNeu;
    TFormTiteldaten FormTiteldaten;
};

}  // namespace tq
