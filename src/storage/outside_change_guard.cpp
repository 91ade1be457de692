/*
 * Builds the overwrite question and asks it when a database file's signature differs from the one
 * recorded, throwing SaveDeclined when the user keeps the default "Nein".
 */
#include "storage/outside_change_guard.h"

namespace tq {

std::string OutsideChangeQuestion(const std::string& path) {
    return "Die Datei \"" + path + "\" wurde inzwischen von einem anderen Programm geändert." +
           MessageLineBreak +
           "Wenn Sie \"Ja\" klicken, wird sie mit Ihren Änderungen überschrieben." +
           MessageLineBreak +
           "Bei \"Nein\" wird nichts gespeichert; Ihre Änderungen bleiben erhalten.";
}

void ConfirmOverwriteIfChangedOutside(Seams& seams, const std::string& path,
                                      const std::optional<FileSignature>& known) {
    if (!known) {
        return;
    }
    const FileSignature now = SignatureOf(path);
    // A file that is gone, or still matches the known signature, needs no question and the save
    // goes on.
    if (!now.exists || now == *known) {
        return;
    }
    if (!seams.ConfirmDefaultNo(OutsideChangeQuestion(path))) {
        throw SaveDeclined(
            "Die Datei \"" + path +
            "\" wurde nicht gespeichert, weil ein anderes Programm sie geändert hat. "
            "Ihre Änderungen bleiben erhalten.");
    }
}

}  // namespace tq
