/*
 * Picks the reference type the title-data form shows after a typing event. It reads only the
 * current type and the lengths of the editors, pages and journal inputs. Each event either keeps
 * the type or moves it to Artikel, Buch, Kapitel or Sammelband.
 */
#include "references/title_suggestions.h"

namespace tq {

namespace {

// Editors make a chapter when pages are given too, else an edited volume.
std::string EditedType(const TitleFormInputs& inputs) {
    // Two or more bytes count as pages given: "12" gives Kapitel, "5" gives Sammelband.
    return inputs[kInputSeiten].size() > 1 ? "Kapitel" : "Sammelband";
}

}  // namespace

std::string InferredType(TypeEvent event, const TitleFormInputs& inputs) {
    const std::string& type = inputs[kInputTyp];
    switch (event) {
        case TypeEvent::kDatumTyped:
            return type == "Buch" || type == "Kapitel" ? "Artikel" : type;
        case TypeEvent::kSeitenTyped:
            return type == "Buch" ? "Artikel" : type;
        case TypeEvent::kHerausgeberTyped:
            return type == "Artikel" ? "Kapitel" : type;
        case TypeEvent::kHerausgeberReleased:
            return inputs[kInputHerausgeber].size() > 2 ? EditedType(inputs) : type;
        case TypeEvent::kZeitschriftReleased:
            if (inputs[kInputZeitschrift].size() <= 2) {
                return type;
            }
            // A journal of three or more bytes makes an article, but editors beside it make an
            // edited volume.
            return inputs[kInputHerausgeber].empty() ? "Artikel" : "Sammelband";
        case TypeEvent::kVerlagReleased:
            // Unlike the other released events, this one never keeps the type: without editors it
            // is always Buch.
            return inputs[kInputHerausgeber].size() > 1 ? EditedType(inputs) : "Buch";
    }
    return type;
}

}  // namespace tq
