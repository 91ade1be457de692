#pragma once

namespace tq::bench {

// The queries the search benchmark times, each beside a plain scan for its first term.
//
// Every word of a generated note comes from a vocabulary of a few hundred words, so each of them
// is in about half of all notes: nobody searches for that. Surnames, publishers and places are
// only in references, each in a few percent of them (a surname, with its 1 to 3 authors and an
// editor, in about 5 %; a place in about 1 in 18), which is how often the things people look up
// occur. The notes are then scanned to their end without a hit, the costliest case of a scan.
struct BenchQuery {
    const char* searchOperation;
    const char* scanOperation;
    const char* text;
    const char* firstTerm;
};

inline constexpr BenchQuery kBenchQueries[] = {
    // Lower case with an umlaut: found through the lower-cased half; enough hits to fill the
    // list, so most references are passed over after the cap.
    {"search/one term", "scan/one term", "löwenthal", "löwenthal"},
    // All three in the same reference: a dozen or two hits; every row is tested to the end.
    {"search/three terms", "scan/three terms", "Löwenthal Wallstein Göttingen", "Löwenthal"},
    // A few hundred hits, fewer than the cap, so they are sorted.
    {"search/excluding", "scan/excluding", "Löwenthal Göttingen -Suhrkamp", "Löwenthal"},
};

}  // namespace tq::bench
