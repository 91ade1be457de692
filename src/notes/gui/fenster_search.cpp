/*
 * Passes the row count on to the indexing function in the tq namespace.
 */
#include "app/gui/fenster.h"
#include "notes/search_text.h"

namespace tq {

void TFenster::IndexNextRows(int rows) {
    tq::IndexNextRows(state_, rows);
}

}  // namespace tq
