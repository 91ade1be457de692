#pragma once

#include <QString>
#include <QStringView>

namespace tq {

// What replaces a selection that the bold or italic button wraps: the marks go around the
// selected words, the blanks around them stay where they were, and one blank follows the closing
// mark unless the selection or the text after it already brings one. A double click selects a
// word with or without its trailing blank; either way the word ends up followed by one blank.
QString WrapSelectionInMarks(QStringView selection, QStringView mark, QStringView textAfter);

}  // namespace tq
