/*
 * Constant word lists for generated records, each kept as one string literal with "|" between
 * entries. The literals have static storage, so the views that SplitSampleList returns stay valid
 * for the whole program. Each line of a list ends with "|" before the next literal joins on.
 * Without it, two entries would merge into one word. A bar after the last entry would add an empty
 * entry. Spellings are kept as written, "daß" and "dass" included. Only "|" splits an entry, so
 * blanks, points and '&' stay inside one entry.
 */
#pragma once

#include <string_view>
#include <vector>

namespace tq::bench {

// Material for generated records: German words (nouns capitalised, umlauts and ß included, as
// UTF-8), names, places and the like, so that lengths and byte mix resemble a real database.
// Each list is one text with its entries separated by "|".

inline constexpr std::string_view kGermanWords =
    "der|die|das|und|oder|aber|nicht|auch|nur|noch|schon|sehr|ein|eine|einer|eines|mit|von|für|"
    "über|unter|zwischen|gegen|durch|ohne|während|nach|vor|bei|aus|zu|im|am|vom|zur|daß|dass|"
    "weil|obwohl|sofern|wenn|als|wie|so|doch|jedoch|ist|sind|war|wäre|hätte|wird|würde|kann|"
    "könnte|muss|müsste|soll|dürfte|zeigt|beschreibt|erklärt|begründet|untersucht|überprüft|"
    "bestätigt|widerlegt|ergänzt|verknüpft|unterscheidet|erörtert|betont|hervorhebt|"
    "gewährleistet|ermöglicht|erschwert|verändert|wählt|führt|gehört|erhält|enthält|betrifft|"
    "berücksichtigt|schätzt|gemäß|Wissenschaft|Gesellschaft|Öffentlichkeit|Erklärung|"
    "Begründung|Überlegung|Untersuchung|Fragestellung|Hypothese|Theorie|Methode|Begriff|"
    "Kategorie|Entwicklung|Veränderung|Ergebnis|Befund|Zusammenhang|Voraussetzung|Gegenstand|"
    "Verhältnis|Erfahrung|Wahrnehmung|Bewußtsein|Sprache|Text|Kontext|Diskurs|Argument|Einwand|"
    "Kritik|Rezeption|Überlieferung|Quelle|Zitat|Anmerkung|Literatur|Geschichte|Gegenwart|"
    "Zukunft|Jahrhundert|Epoche|Aufklärung|Romantik|Moderne|Bildung|Erziehung|Schüler|Lehrer|"
    "Universität|Hochschule|Prüfung|Äußerung|Bedeutung|Übersetzung|Wörterbuch|Straße|Größe|"
    "Maßstab|Fußnote|Gefüge|Grundsätze|Lösung|Schwäche|Stärke|Vorzüge|Nachteile|Gründe|"
    "Übergang|Wirtschaft|Politik|Staat|Recht|Verfassung|Ökonomie|Ökologie|Umwelt|Natur|Kultur|"
    "Religion|Kunst|Musik|Bühne|Publikum|Leser|Autor|Werk|Roman|Gedicht|Drama|Erzählung|"
    "Märchen|Brief|Tagebuch|Gespräch|Beziehung|Familie|Kindheit|Jugend|Alter|Arbeit|Beruf|"
    "Stadt|Dorf|Region|Grenze|Europa|Österreich|Schweiz|Deutschland|wichtig|wesentlich|"
    "grundsätzlich|ursprünglich|natürlich|künftig|früher|später|häufig|selten|ähnlich|"
    "verschieden|öffentlich|privat|sozial|politisch|historisch|systematisch|empirisch|"
    "theoretisch|kritisch|ästhetisch|sprachlich|begrifflich|methodisch|zentral|neu|alt|groß|"
    "klein|schwierig|einfach|deutlich|möglich|unmöglich|nötig|zusätzlich|ausführlich|kürzer|"
    "länger|höher|größer|übrigen|gewöhnlich|eigentümlich|bemerkenswert|fragwürdig|"
    "überzeugend|schlüssig";

// Surnames, several with umlauts or ß, for authors and editors.
inline constexpr std::string_view kSurnames =
    "Müller|Schmidt|Schneider|Fischer|Weber|Meyer|Wagner|Becker|Schulz|Hoffmann|Schäfer|Koch|"
    "Bauer|Richter|Klein|Wolf|Schröder|Neumann|Schwarz|Braun|Krüger|Hartmann|Lange|Werner|"
    "Krause|Lehmann|Köhler|Herrmann|König|Walter|Huber|Kaiser|Fuchs|Möller|Weiß|Jung|Hahn|"
    "Vogel|Keller|Günther|Berger|Winkler|Lorenz|Baumann|Böhm|Krämer|Jäger|Groß|Brandt|Ziegler|"
    "Kühn|Engel|Bergmann|Pfeiffer|Gräfe|Löwenthal";

// Given names, a few with ä, ö or ü.
inline constexpr std::string_view kGivenNames =
    "Anna|Maria|Ursula|Monika|Petra|Elisabeth|Sabine|Renate|Helga|Karin|Brigitte|Ingrid|Andrea|"
    "Claudia|Susanne|Käthe|Jürgen|Klaus|Michael|Wolfgang|Hans|Thomas|Peter|Andreas|Stefan|Uwe|"
    "Horst|Dieter|Günter|Jörg|Björn|Sören";

// Six kinds of reference, in German.
inline constexpr std::string_view kReferenceTypes =
    "Buch|Aufsatz|Sammelband|Zeitschriftenartikel|Hochschulschrift|Internetquelle";

// Journal titles of several words each; every title is one entry.
inline constexpr std::string_view kJournals =
    "Zeitschrift für Soziologie|Kölner Zeitschrift für Soziologie und Sozialpsychologie|Merkur|"
    "Leviathan|Zeitschrift für Pädagogik|Deutsche Zeitschrift für Philosophie|"
    "Historische Zeitschrift|Geschichte und Gesellschaft|"
    "Zeitschrift für germanistische Linguistik|Politische Vierteljahresschrift|"
    "Zeitschrift für Erziehungswissenschaft|"
    "Österreichische Zeitschrift für Geschichtswissenschaften";

// Publisher names; "C.H. Beck" and "Vandenhoeck & Ruprecht" keep their point and '&' inside one
// entry.
inline constexpr std::string_view kPublishers =
    "Suhrkamp|C.H. Beck|Campus|Springer VS|Klett-Cotta|transcript|Wallstein|"
    "Vandenhoeck & Ruprecht|Mohr Siebeck|De Gruyter|Böhlau|Metzler|Reclam|Kohlhammer|Nomos|"
    "Schöningh|Meiner";

// Places of publication, including the multi-word "Frankfurt am Main".
inline constexpr std::string_view kPlaces =
    "Frankfurt am Main|München|Berlin|Hamburg|Köln|Stuttgart|Tübingen|Göttingen|Heidelberg|"
    "Wien|Zürich|Leipzig|Bielefeld|Paderborn|Weinheim|Düsseldorf|Münster|Würzburg";

// The entries of one of the lists above.
std::vector<std::string_view> SplitSampleList(std::string_view list);

}  // namespace tq::bench
