/*
 * Opens a document or address through the desktop and, when the desktop has no program for it,
 * tells the user which one failed.
 */
#include "base/shell_open.h"

namespace tq {

std::string CannotOpenMessage(const std::string& documentOrUrl) {
    return "Das Dokument \"" + documentOrUrl +
           "\" konnte nicht geöffnet werden. Es ist kein Programm dafür eingerichtet.";
}

bool OpenInShellOrTell(Seams& seams, const std::string& documentOrUrl) {
    if (seams.OpenInShell(documentOrUrl)) {
        return true;
    }
    seams.ShowMessageBubble(CannotOpenMessage(documentOrUrl));
    return false;
}

}  // namespace tq
