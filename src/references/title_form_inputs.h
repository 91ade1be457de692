#pragma once

#include <array>
#include <string>

#include "storage/program_state.h"

namespace tq {

// The inputs of the title-data form, in their tab order.
enum TitleInput : int {
    kInputAutor,
    kInputTitel,
    kInputUntertitel,
    kInputJahr,
    kInputDatum,
    kInputBand,
    kInputNummer,
    kInputSeiten,
    kInputZeitschrift,
    kInputHerausgeber,
    kInputSammelband,
    kInputVerlag,
    kInputOrt,
    kInputAuflage,
    kInputISBN,
    kInputTyp,
    kTitleInputCount,
};

// What the form shows of a reference: one text per input.
using TitleFormInputs = std::array<std::string, kTitleInputCount>;

// An input with its control's name, its label, the column of the reference table it holds, and
// whether its value is stored trimmed.
struct TitleInputSpec {
    TitleInput input;
    const char* objectName;
    const char* label;
    ReferenceColumn column;
    bool trimmed;
};

inline constexpr std::array<TitleInputSpec, kTitleInputCount> kTitleInputSpecs = {{
    {kInputAutor, "EingabeAutor", "Autor", kRefAuthors, false},
    {kInputTitel, "EingabeTitel", "Titel", kRefTitle, false},
    {kInputUntertitel, "EingabeUntertitel", "Untertitel", kRefSubtitle, false},
    {kInputJahr, "EingabeJahr", "Jahr", kRefYear, true},
    {kInputDatum, "EingabeDatum", "Datum", kRefDate, true},
    {kInputBand, "EingabeBand", "Band", kRefVolume, true},
    {kInputNummer, "EingabeNummer", "Nummer", kRefIssue, true},
    {kInputSeiten, "EingabeSeiten", "Seite(n)", kRefPages, false},
    {kInputZeitschrift, "EingabeZeitschrift", "Zeitschrift", kRefJournal, true},
    {kInputHerausgeber, "EingabeHerausgeber", "Herausgeber", kRefEditors, false},
    {kInputSammelband, "EingabeSammelband", "Sammelband", kRefEditedVolume, true},
    {kInputVerlag, "EingabeVerlag", "Verlag", kRefPublisher, false},
    {kInputOrt, "EingabeOrt", "Ort", kRefPlace, true},
    {kInputAuflage, "EingabeAuflage", "Auflage", kRefEdition, false},
    {kInputISBN, "EingabeISBN", "ISBN", kRefIsbn, false},
    {kInputTyp, "EingabeTyp", "Typ", kRefType, false},
}};

}  // namespace tq
