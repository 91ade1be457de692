#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The elements of a "<Quelle>" record in the order the file holds them, with their columns.
struct ReferenceField {
    std::string_view tag;
    int column;
};

inline constexpr ReferenceField kReferenceFields[] = {
    {"Id", kRefId},
    {"Typ", kRefType},
    {"Kurzzitat", kRefShortCitation},
    {"Autor", kRefAuthors},
    {"Jahr", kRefYear},
    {"Datum", kRefDate},
    {"Titel", kRefTitle},
    {"Untertitel", kRefSubtitle},
    {"Zeitschrift", kRefJournal},
    {"Band", kRefVolume},
    {"Nummer", kRefIssue},
    {"Seiten", kRefPages},
    {"Herausgeber", kRefEditors},
    {"Sammelband", kRefEditedVolume},
    {"Verlag", kRefPublisher},
    {"Ort", kRefPlace},
    {"Auflage", kRefEdition},
    {"ISBN", kRefIsbn},
    {"Anmerkung", kRefAnnotation},
    {"Erstautor", kRefFirstAuthorLabel},
    {"Bearbeitung", kRefChanged},
    {"erstellt", kRefCreated},
    {"bearbeitungen", kRefEditSessions},
};

// Written for a record whose type is empty.
inline constexpr std::string_view kDefaultReferenceType = "Buch";

}  // namespace tq
