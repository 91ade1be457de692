#pragma once

#include <QString>

namespace tq {

// The text in Unicode's composed form (NFC), in time linear in its length: the toolkit's own
// normalisation sorts a run of combining marks and composes a long text in quadratic time.
QString ComposedText(const QString& text);

}  // namespace tq
