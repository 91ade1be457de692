/*
 * Members are initialised in the header's declaration order, so FormSplash and seams already exist
 * when Fenster is built and passes its sides to the companion forms.
 */
#include "app/gui/program_windows.h"

namespace tq {

ProgramWindows::ProgramWindows(ProgramState& state, StartupPlace place)
    : seams(FormSplash),
      Fenster(state, seams, std::move(place)),
      QVerweis(state, seams, Fenster.CrossReferenceSide(), &Fenster),
      FormNeu(state, seams, Fenster.NewNoteSide(), &Fenster),
      FormTiteldaten(state, seams, Fenster.TitleFormSide(), &Fenster) {
    Fenster.SetCompanionForms({&QVerweis, &FormNeu, &FormSplash, &FormTiteldaten});
    FormSplash.SetReferenceWindow(&Fenster);
}

}  // namespace tq
