#pragma once

class QMimeData;

namespace tq {

// What a row dragged out of the result list carries: its row number and this program's process,
// so that a row from another copy of the program is no row of this list.
QMimeData* ResultRowDragData(int row);
const char* ResultRowMimeType();
// Whether the data is a row dragged out of this program's result list.
bool IsResultRowOfThisProgram(const QMimeData* data);

}  // namespace tq
