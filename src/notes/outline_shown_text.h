#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace tq {

// How wide a piece of text is laid out in the font it is drawn in.
using TextAdvance = std::function<double(QStringView)>;

// The text a tree row `width` pixels wide draws of a node text, without "…", one line per line
// of the text: each long line is cut after a prefix that surely runs past the width, so that a
// paint never lays out more than it can show. Short lines, and lines whose visible part could
// run right to left, stay whole, so they look exactly as the whole text would.
QString OutlineTextAsShown(const QString& text, double width, const TextAdvance& advance);

}  // namespace tq
