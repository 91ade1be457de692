#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

// The documents that file links name live in this folder of the data folder, or below it:
// DataFolder + "files" + path delimiter.
std::string FilesFolder(const DataFolderState& state);

// The document that a file link's path below the files folder names ("/" read as "\" on
// Windows), when it exists and lies inside the files folder: a link never reaches out of it,
// neither by ".." nor by a symbolic link.
std::optional<std::string> LinkedDocument(const DataFolderState& state, std::string_view pathBelow);

// The first file link of an editor paragraph, when the caret's column there (from 0) lies on
// it: after the link's first two characters and at most one past its end. The paragraph is read
// with tabs as blanks and trimmed; the column is not moved along with it.
std::optional<QString> FileLinkAtColumn(QStringView line, int column);

// Makes the file link for a document picked or dropped by the user, asking the questions that
// need asking. A name with blanks is corrected on request; a document outside the files folder
// is copied or moved into it (moved without asking while Shift is held), never over a file of
// the same name, and the original is removed only once the copy stands. The link is the path
// below the files folder for a document already there, else the file name followed by a blank.
// Empty when the user cancels or the document could not be brought in.
std::optional<std::string> MakeFileLink(const DataFolderState& state, const std::string& path,
                                        bool moveWithoutAsking, Seams& seams);

}  // namespace tq
