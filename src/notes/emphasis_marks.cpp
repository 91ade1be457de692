/*
 * Builds the text that replaces a selection when emphasis marks are put around it, pulling the
 * marks in past leading and trailing whitespace and adding a blank after the closing mark where
 * needed.
 */
#include "notes/emphasis_marks.h"

namespace tq {

QString WrapSelectionInMarks(QStringView selection, QStringView mark, QStringView textAfter) {
    qsizetype first = 0;
    while (first < selection.size() && selection.at(first).isSpace()) {
        ++first;
    }
    qsizetype end = selection.size();
    while (end > first && selection.at(end - 1).isSpace()) {
        --end;
    }
    QString wrapped = selection.left(first).toString();
    wrapped += mark;
    wrapped += selection.mid(first, end - first);
    wrapped += mark;
    const QStringView blanksAfter = selection.mid(end);
    if (!blanksAfter.isEmpty()) {
        wrapped += blanksAfter;
    } else if (textAfter.isEmpty() || !textAfter.front().isSpace()) {
        wrapped += u' ';
    }
    return wrapped;
}

}  // namespace tq
