/*
 * Checks three helpers against tables of inputs: conversion between stored record text and editor
 * text, finding the paragraph around a position, and a case-insensitive search that only counts
 * matches lying wholly inside a window.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "storage/editor_text.h"

namespace tq {
namespace {

// Each case runs both ways: CR LF, lone LF and lone CR all become one newline in the editor, and
// every newline is written back as CR LF.
TEST(EditorText, LineBreaksBecomeOneCharacterAndComeBackAsCrLf) {
    struct Case {
        std::string record;
        QString editor;
        std::string back;
    };
    const Case cases[] = {
        {"eins\r\nzwei", "eins\nzwei", "eins\r\nzwei"},
        {"\r\n\r\nx\r\n", "\n\nx\n", "\r\n\r\nx\r\n"},
        // Lone breaks of damaged records are kept as breaks.
        {"a\nb\rc", "a\nb\nc", "a\r\nb\r\nc"},
        {"\r", "\n", "\r\n"},
        // Nothing else changes: non-breaking space, tabs, umlauts.
        {"a\xC2\xA0"
         "b\tÄ",
         QStringLiteral("a\u00A0b\tÄ"),
         "a\xC2\xA0"
         "b\tÄ"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditorTextFromRecord(c.record), c.editor) << c.record;
        EXPECT_EQ(RecordTextFromEditor(c.editor), c.back) << c.record;
    }
    // The Unicode paragraph and line separators are written back as CR LF too.
    EXPECT_EQ(RecordTextFromEditor(QStringLiteral("a\u2029b\u2028c")), "a\r\nb\r\nc");
}

TEST(EditorText, ParagraphSpanAtEveryPosition) {
    const QString text = QStringLiteral("ab\n\ncde");
    struct Case {
        int position;
        int start;
        int length;
    };
    // Positions are clamped, so -5 acts as 0 and 99 as 7. Position 2, on the break after "ab",
    // still belongs to "ab". Position 3, between the two breaks, gives an empty paragraph at 3.
    const Case cases[] = {
        {-5, 0, 2}, {0, 0, 2}, {2, 0, 2}, {3, 3, 0}, {4, 4, 3}, {7, 4, 3}, {99, 4, 3},
    };
    for (const Case& c : cases) {
        const TextSpan span = ParagraphSpanAt(text, c.position);
        EXPECT_EQ(span.start, c.start) << c.position;
        EXPECT_EQ(span.length, c.length) << c.position;
    }
    EXPECT_EQ(ParagraphSpanAt(QString(), 0).length, 0);
}

TEST(EditorText, FindInWindowIgnoresCaseAndNeedsTheWholeMatchInside) {
    const QString text = QStringLiteral("Ein HTTP-Link und Äpfel");
    struct Case {
        QString needle;
        int from;
        int count;
        int found;
    };
    // "HTTP" starts at 4 and "Äpfel" at 18. Count 3 from 4 cuts HTTP off, and an empty needle, a
    // zero count or a start past the end finds nothing.
    const Case cases[] = {
        {"http", 0, 100, 4},   {"http", 4, 4, 4},    {"http", 4, 3, -1},  {"http", 5, 100, -1},
        {"äpfel", 0, 100, 18}, {"", 0, 100, -1},     {"link", -3, 20, 9}, {"ein", 0, 0, -1},
        {"Ein", 0, 3, 0},      {"äpfel", 18, 5, 18}, {"x", 30, 5, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInWindow(text, c.needle, c.from, c.count), c.found)
            << c.needle.toStdString() << " " << c.from << " " << c.count;
    }
}

}  // namespace
}  // namespace tq
