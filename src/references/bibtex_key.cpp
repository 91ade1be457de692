#include "references/bibtex_key.h"

#include <QChar>
#include <QList>
#include <QString>

#include "storage/program_state.h"

namespace tq {

namespace {

bool IsKeptAscii(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::u32string_view(U"-_:./+").find(c) != std::u32string_view::npos;
}

// Beyond ASCII only letters, digits and the accents on them: a no-break space or an invisible
// mark would make keys that look the same but differ.
bool IsKeptBeyondAscii(char32_t c) {
    if (QChar::isLetterOrNumber(c)) {
        return true;
    }
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining;
}

}  // namespace

std::string KeepKeyCharacters(std::string_view text) {
    // Broken UTF-8 arrives as U+FFFD, which is no letter and goes.
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    std::u32string kept;
    for (const uint code : decoded.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (c < 0x80 ? IsKeptAscii(c) : IsKeptBeyondAscii(c)) {
            kept.push_back(c);
        }
    }
    const QByteArray bytes =
        QString::fromUcs4(kept.data(), static_cast<qsizetype>(kept.size())).toUtf8();
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

std::string BibTeXKey(const RecordRow& reference) {
    const auto cell = [&](int column) -> std::string_view {
        return static_cast<size_t>(column) < reference.size()
                   ? std::string_view(reference[static_cast<size_t>(column)])
                   : std::string_view();
    };
    std::string key(cell(kRefFirstAuthorLabel));
    key += cell(kRefYear);
    key += '-';
    key += cell(kRefId);
    return KeepKeyCharacters(key);
}

std::string BibTeXKey(const RecordTable& references, int row) {
    return BibTeXKey(references.Row(row));
}

}  // namespace tq
