#pragma once

namespace tq::bench {

// The queries the search benchmark times, each beside plain memmem over the same cells, stopping
// at a row's first missing term.
//
// Every word of a generated note comes from a vocabulary of a few hundred words, so each of them
// is in about half of all notes: nobody searches for that. Surnames, publishers and places are
// only in references, each in a few percent of them (a surname, with its 1 to 3 authors and an
// editor, in about 5 %; a place in about 1 in 18), which is how often the things people look up
// occur. The notes are then scanned to their end without a hit, the costliest case of a scan.
// Every query finds fewer rows than the list takes, so every row is tested: a search that stopped
// at the cap would be measured on less work than its baseline.
struct BenchQuery {
    const char* searchOperation;
    const char* scanOperation;
    const char* text;
    // The same search as the first after the start-up, before any search text is built; none
    // for a query timed only as a later search.
    const char* firstSearchOperation = nullptr;
};

inline constexpr BenchQuery kBenchQueries[] = {
    // Lower case with an umlaut and a blank: a surname with one given name, a hundred or two hits.
    {"search/one term", "scan/one term", "löwenthal,_käthe"},
    // All three in the same reference: a dozen or two hits; every row is tested to the end.
    {"search/three terms", "scan/three terms", "Löwenthal Wallstein Göttingen",
     "first search/three"},
    // The same in lower case, so that it is found in the lower-cased half.
    {"search/three lower", "scan/three lower", "löwenthal wallstein göttingen"},
    // A few hundred hits, fewer than the cap, so they are sorted.
    {"search/excluding", "scan/excluding", "Löwenthal Göttingen -Suhrkamp"},
};

}  // namespace tq::bench
