#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "references/title_form_inputs.h"
#include "storage/program_state.h"

namespace tq {

// The typing help of the title-data form: the reference type following what is typed, and
// values of other references offered for the name, journal, publisher and place inputs. Pure
// functions of the tables and the inputs; the form places the panel and moves the focus.

enum class SuggestionKind { kAutoren, kHerausgeber, kZeitschriften, kVerlage, kOrt };

// The panel's caption for the kind: "Autoren", "Herausgeber", "Zeitschriften", "Verlage", "Ort".
const char* SuggestionCaption(SuggestionKind kind);

// The query a key released in the kind's input asks with (the text after the last ";" for the
// name inputs, else the whole input, trimmed); nothing while it is too short to ask.
std::optional<std::string> SuggestionQuery(SuggestionKind kind, std::string_view inputText);

struct Suggestions {
    std::vector<std::string> entries;  // at most 8, in the order of the scan
    bool shown = false;                // whether the panel is shown, its first entry selected
};
// The stored values offered for `typed`, scanned from the first free row of the reference table
// down to row 1. Editors are offered by the rule of the authors.
Suggestions NameSuggestions(const RecordState& state, SuggestionKind kind, std::string_view typed);

// A name input after taking `entry`: with a ";" in it, its text without its last word, trimmed,
// + " " + entry; otherwise the entry alone.
std::string ReplaceLastName(std::string_view inputText, std::string_view entry);

// The place of the first reference, from the first free row down, whose publisher begins with
// `publisher` (also an empty place); nothing when none matches.
std::optional<std::string> PlaceForPublisher(const RecordState& state, std::string_view publisher);

// Entering the place input: with more than one byte of publisher and no place yet, the place of
// the first reference from row 1 on with exactly this publisher and a place; else nothing.
std::optional<std::string> PlaceOnEnteringPlaceInput(const RecordState& state,
                                                     std::string_view publisher,
                                                     std::string_view place);

// What happened in an input, for the type rules.
enum class TypeEvent {
    kDatumTyped,           // a character typed in the date input
    kSeitenTyped,          // in the pages input
    kHerausgeberTyped,     // in the editors input
    kHerausgeberReleased,  // a key released in the editors input
    kZeitschriftReleased,  // in the journal input
    kVerlagReleased,       // in the publisher input
};
// The type the form shows after the event, given the inputs as they are then (the released
// events see the character just typed).
std::string InferredType(TypeEvent event, const TitleFormInputs& inputs);

}  // namespace tq
