/*
 * Checks that RichTextMemo, a QTextEdit-based control, keeps its plain-text view and its positions
 * in step with its QTextDocument while it is edited by keys, mouse, clipboard, drag and drop and
 * its own API. The helpers derive the expected text from the document, read the format of single
 * characters, make failures readable and build formatting requests the way the program does. Each
 * test uses one shown, focused memo, drives it, then compares Text(), positions, formats and the
 * undo history with what the document holds. ExpectMirror applies the central check (text equals
 * the document's raw text), and the last test repeats it after each of 600 random steps.
 */
#include "platform/rich_text_memo.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tq {
namespace {

// What the memo's text must be: the document's raw characters, breaks as '\n'.
QString ReferenceText(const QTextDocument& document) {
    // toRawText keeps non-breaking spaces, which toPlainText would turn into ordinary spaces; the
    // typed and pasted texts here contain U+00A0, so only the raw text can serve as a reference.
    QString raw = document.toRawText();
    // Both separators become '\n' so that a break counts as exactly one character, the same count
    // the memo's positions use.
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = u'\n';
        }
    }
    return raw;
}

// The format of the character at `position`.
QTextCharFormat FormatAt(const RichTextMemo& memo, int position) {
    // QTextCursor::charFormat gives the format of the character just before the cursor, so the
    // cursor is placed one past the character asked for: position 0 puts it at 1 and reads the
    // first character.
    QTextCursor cursor(memo.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Turns text into ASCII for gtest messages: '\n' becomes the two characters backslash and n, and
// anything outside ASCII is spelled by its code, for example 'ü' as "<U+FC>" and a non-breaking
// space as "<U+A0>". Both sides of a comparison go through it, so a mismatch shows every hidden
// character.
std::string Printable(const QString& text) {
    std::string out;
    for (const QChar c : text) {
        if (c == u'\n') {
            out += "\\n";
        } else if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
        } else {
            out += "<U+" + QString::number(c.unicode(), 16).toUpper().toStdString() + ">";
        }
    }
    return out;
}

// Types text key by key; QTest's own keyClicks knows no keys beyond ASCII.
void Type(QWidget* widget, const QString& text) {
    // Qt::Key values for letters equal the upper-case character code, so 'a' is sent as Key_A with
    // the text "a"; for other characters the key is the upper-case code point, while the event
    // text carries the character itself, which is what the editor inserts.
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        // A Click sends a press followed by a release, so key-down and key-up handling both run
        // for each character.
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// Formatting requests as the program makes them.
CharacterParameters Styles(unsigned added, unsigned removed = 0) {
    // Only the styles bit is set in the mask, so every other field of the request is left at its
    // default and is ignored; added and removed are sets of style bits.
    CharacterParameters parameters;
    parameters.mask = static_cast<unsigned>(CharacterMask::kStyles);
    parameters.stylesAdded = added;
    parameters.stylesRemoved = removed;
    return parameters;
}

// Sets only the colour bit, so styles, font and background in the same request stay untouched.
CharacterParameters Colour(const QColor& colour) {
    CharacterParameters parameters;
    parameters.mask = static_cast<unsigned>(CharacterMask::kColour);
    parameters.colour = colour;
    return parameters;
}

// Sets only the background bit; foreground colour and styles are left as they are.
CharacterParameters Background(const QColor& colour) {
    CharacterParameters parameters;
    parameters.mask = static_cast<unsigned>(CharacterMask::kBackground);
    parameters.background = colour;
    return parameters;
}

// Name and size are two mask bits, both set here, so one request changes the family and the point
// size together.
CharacterParameters Font(const QString& name, int size) {
    CharacterParameters parameters;
    parameters.mask = static_cast<unsigned>(CharacterMask::kFontName) |
                      static_cast<unsigned>(CharacterMask::kSize);
    parameters.fontName = name;
    parameters.size = size;
    return parameters;
}

// The protected mime hooks, reachable for the tests.
class OpenMemo : public RichTextMemo {
  public:
    using RichTextMemo::canInsertFromMimeData;
    using RichTextMemo::createMimeDataFromSelection;
    using RichTextMemo::insertFromMimeData;
};

// Each test gets a fresh memo shown as its own top-level window; SetUp waits until the window is
// exposed so that key and mouse events reach a visible, focused widget.
class RichTextMemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        memo_.resize(400, 300);
        memo_.show();
        memo_.activateWindow();
        memo_.setFocus();
        // An ASSERT in SetUp stops the test before its body runs if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo_));
    }

    // The clipboard is shared by all tests, so it is emptied after each one.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The invariant checked after most edits: the memo's own text equals the document's raw text
    // with breaks as '\n'.
    void ExpectMirror() {
        EXPECT_EQ(Printable(memo_.Text()), Printable(ReferenceText(*memo_.document())));
    }

    // Declared as OpenMemo so the protected mime hooks can be called in the clipboard test.
    OpenMemo memo_;
};

// The typed text mixes umlauts, 'ß' and a non-breaking space, which Type sends as keys beyond
// ASCII.
TEST_F(RichTextMemoTest, TypedTextIsKeptAsTypedWithOneCharacterPerBreak) {
    Type(&memo_, QStringLiteral("Grüße\u00A0an alle"));
    QTest::keyClick(&memo_, Qt::Key_Return);
    Type(&memo_, "zweite");
    // QTextEdit on its own inserts a line separator for Shift+Return; the block count and the
    // raw-text check below require a paragraph break instead.
    QTest::keyClick(&memo_, Qt::Key_Return, Qt::ShiftModifier);
    Type(&memo_, "dritte");

    EXPECT_EQ(Printable(memo_.Text()),
              Printable(QStringLiteral("Grüße\u00A0an alle\nzweite\ndritte")));
    EXPECT_EQ(memo_.TextLength(), memo_.document()->characterCount() - 1);
    // Shift+Enter made a paragraph, not a line separator inside one.
    EXPECT_EQ(memo_.document()->blockCount(), 3);
    EXPECT_FALSE(memo_.document()->toRawText().contains(QChar::LineSeparator));
    // After typing, the caret stands at the end, at position 27.
    EXPECT_EQ(memo_.CaretPosition(), memo_.TextLength());
    ExpectMirror();
}

TEST_F(RichTextMemoTest, SetTextReplacesTextFormattingAndUndoHistory) {
    Type(&memo_, "alt");
    memo_.SetCharacterParameters(0, 3, Styles(kStyleBold | kStyleItalic));
    // Paragraph metrics are set too, so that SetText is seen to clear paragraph formatting as well
    // as character formatting.
    memo_.SetParagraphMetrics(0, 3, {.firstLine = 10, .followingLines = 20});
    // The typing and formatting have made undo steps; SetText must leave none, and no redo either.
    ASSERT_TRUE(memo_.document()->isUndoAvailable());

    memo_.SetText("neu\nText");

    EXPECT_EQ(Printable(memo_.Text()), "neu\\nText");
    EXPECT_EQ(memo_.CaretPosition(), 0);
    EXPECT_EQ(memo_.SelectionLength(), 0);
    EXPECT_FALSE(memo_.document()->isUndoAvailable());
    EXPECT_FALSE(memo_.document()->isRedoAvailable());
    // Position 1 is the 'e' of "neu", inside what SetText put in.
    EXPECT_EQ(FormatAt(memo_, 1).fontWeight(), QFont::Normal);
    EXPECT_FALSE(FormatAt(memo_, 1).fontItalic());
    EXPECT_EQ(memo_.ParagraphMetricsAt(0).followingLines, 0);
    // What is typed next has no formatting either, though the caret stood in bold text.
    Type(&memo_, "x");
    // SetText leaves the caret at 0, so the typed 'x' lands in front and FormatAt(memo_, 0) reads
    // the 'x' itself.
    EXPECT_EQ(Printable(memo_.Text()), "xneu\\nText");
    EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Normal);
    ExpectMirror();
}

// In "ab\ncd\n\nef" the positions are a0 b1 break2 c3 d4 break5 break6 e7 f8, nine characters in
// all.
TEST_F(RichTextMemoTest, PositionsCountAParagraphBreakAsOneCharacter) {
    memo_.SetText("ab\ncd\n\nef");

    // Three characters from 1 are 'b', the break and 'c'; the caret ends the selection at 1 + 3 =
    // 4.
    memo_.Select(1, 3);
    EXPECT_EQ(memo_.SelectionStart(), 1);
    EXPECT_EQ(memo_.SelectionLength(), 3);
    EXPECT_EQ(memo_.CaretPosition(), 4);
    EXPECT_EQ(Printable(memo_.SelectedText()), "b\\nc");
    // The document's own cursor selection, with its U+2029 breaks mapped to '\n', covers the same
    // characters, so memo positions equal document positions.
    EXPECT_EQ(
        Printable(memo_.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')),
        "b\\nc");

    // Position 6 is the empty third paragraph; 7 is just before 'e', so 'X' starts the last
    // paragraph.
    memo_.SetCaretPosition(7);
    Type(&memo_, "X");
    EXPECT_EQ(Printable(memo_.Text()), "ab\\ncd\\n\\nXef");

    // Out of range: clamped.
    memo_.Select(8, 100);
    EXPECT_EQ(memo_.SelectionStart(), 8);
    EXPECT_EQ(memo_.SelectionLength(), 2);
    memo_.SetCaretPosition(-5);
    EXPECT_EQ(memo_.CaretPosition(), 0);

    // Positions 3 to 6 are 'c', 'd' and both breaks; replacing them with the three characters
    // "1\n2" leaves the caret at 3 + 3 = 6 with nothing selected.
    memo_.Select(3, 4);
    memo_.InsertPlainText("1\n2");
    EXPECT_EQ(Printable(memo_.Text()), "ab\\n1\\n2Xef");
    EXPECT_EQ(memo_.CaretPosition(), 6);
    EXPECT_EQ(memo_.SelectionLength(), 0);
    ExpectMirror();
}

// Each case gives a position and the start and length of its paragraph without its break. Position
// 2, the break after "ab", belongs to the first paragraph; 6 is the empty paragraph with length 0;
// 9 is the end of the text and 100 lies past it, and both give the last paragraph.
TEST_F(RichTextMemoTest, ParagraphAtAgreesWithTheDocumentsBlocks) {
    memo_.SetText("ab\ncd\n\nef");
    struct Case {
        int position;
        int start;
        int length;
    };
    const Case cases[] = {{0, 0, 2}, {2, 0, 2}, {3, 3, 2}, {5, 3, 2},
                          {6, 6, 0}, {7, 7, 2}, {9, 7, 2}, {100, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TextSpan span = memo_.ParagraphAt(c.position);
        EXPECT_EQ(span.start, c.start);
        EXPECT_EQ(span.length, c.length);
        // Only positions within the text are compared with the document's blocks; 100 is checked
        // against the expected span alone.
        if (c.position <= memo_.TextLength()) {
            const QTextBlock block = memo_.document()->findBlock(c.position);
            EXPECT_EQ(block.position(), span.start);
            // A block's length includes its closing break, one more than the span's length.
            EXPECT_EQ(block.length() - 1, span.length);
        }
    }
}

// In "Alpha beta\nGamma BETA", 'b' of "beta" is at 6, the break at 10, 'G' at 11 and 'B' of "BETA"
// at 17; the text has 21 characters.
TEST_F(RichTextMemoTest, FindTextNeedsTheWholeMatchInsideTheWindow) {
    memo_.SetText("Alpha beta\nGamma BETA");
    struct Case {
        const char* needle;
        int from;
        int count;
        int expected;
    };
    // The window [from, from + count) must hold the whole match: from 0, count 10 reaches position
    // 9 and holds "beta" at 6–9, count 9 stops before its last 'a'. "a\ng" finds 'a', the break
    // and 'G' at 9, so breaks match '\n' and case is ignored. "gamma" from 12 misses the match
    // that starts at 11, and an empty needle finds nothing.
    const Case cases[] = {
        {"beta", 0, 100, 6}, {"BETA", 7, 100, 17},   {"beta", 0, 10, 6}, {"beta", 0, 9, -1},
        {"a\ng", 0, 100, 9}, {"gamma", 12, 100, -1}, {"", 0, 100, -1},   {"beta", 17, 4, 17},
        {"beta", 17, 3, -1}, {"alpha", -3, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.needle) + " from " + std::to_string(c.from));
        EXPECT_EQ(memo_.FindText(QString(c.needle), c.from, c.count), c.expected);
    }
}

TEST_F(RichTextMemoTest, CharacterParametersChangeOnlyWhatTheMaskNames) {
    // "fett und kursiv" has 15 characters: "und" is 5–7 and "kursiv" is 9–14.
    memo_.SetText("fett und kursiv");
    memo_.SetCharacterParameters(0, 15, Styles(kStyleBold | kStyleItalic));

    // Colour alone leaves the styles, though the request names some.
    CharacterParameters colourOnly = Colour(Qt::red);
    // stylesRemoved is filled in, but the mask names only the colour, so bold must survive.
    colourOnly.stylesRemoved = kStyleBold;
    memo_.SetCharacterParameters(0, 4, colourOnly);
    EXPECT_EQ(FormatAt(memo_, 3).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(FormatAt(memo_, 3).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(memo_, 3).fontItalic());
    // The colour covers positions 0 to 3 only; the space at 4 has no foreground set at all.
    EXPECT_FALSE(FormatAt(memo_, 4).hasProperty(QTextFormat::ForegroundBrush));

    // Removing italic keeps bold, everywhere the stretch reaches and nowhere else.
    memo_.SetCharacterParameters(5, 100, Styles(0, kStyleItalic));
    // Length 100 from 5 is clamped to the text's end, so the last character, 14, loses italic.
    EXPECT_FALSE(FormatAt(memo_, 14).fontItalic());
    EXPECT_EQ(FormatAt(memo_, 14).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(memo_, 4).fontItalic());

    // Three characters from 5 are "und"; position 8 stays without background, and the foreground
    // is unaffected.
    memo_.SetCharacterParameters(5, 3, Background(Qt::yellow));
    EXPECT_EQ(FormatAt(memo_, 7).background().color(), QColor(Qt::yellow));
    EXPECT_FALSE(FormatAt(memo_, 8).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(FormatAt(memo_, 7).foreground().color(), FormatAt(memo_, 8).foreground().color());

    // Six characters from 9 are "kursiv"; the new family and size join the bold already there.
    memo_.SetCharacterParameters(9, 6, Font("Courier", 20));
    EXPECT_EQ(FormatAt(memo_, 9).fontFamilies().toStringList(), QStringList{"Courier"});
    EXPECT_EQ(FormatAt(memo_, 9).fontPointSize(), 20);
    EXPECT_EQ(FormatAt(memo_, 9).fontWeight(), QFont::Bold);
    EXPECT_FALSE(FormatAt(memo_, 8).hasProperty(QTextFormat::FontPointSize));

    // One request adds two styles and removes another on 0–3; italic and the red colour set
    // earlier remain.
    memo_.SetCharacterParameters(0, 4, Styles(kStyleUnderline | kStyleStrikeOut, kStyleBold));
    EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Normal);
    EXPECT_TRUE(FormatAt(memo_, 0).fontUnderline());
    EXPECT_TRUE(FormatAt(memo_, 0).fontStrikeOut());
    EXPECT_TRUE(FormatAt(memo_, 0).fontItalic());
    EXPECT_EQ(FormatAt(memo_, 0).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(FormatAt(memo_, 5).fontWeight(), QFont::Bold);
    EXPECT_FALSE(FormatAt(memo_, 5).fontUnderline());

    EXPECT_EQ(Printable(memo_.Text()), "fett und kursiv");
    ExpectMirror();
}

// The same formatting runs once with only a caret inside "zwei" and once with a selection from 2
// over "ns\nzw"; neither may be moved by it.
TEST_F(RichTextMemoTest, FormattingMovesNeitherCaretNorSelectionNorText) {
    memo_.SetText("eins\nzwei\ndrei");
    CharacterParameters boldBlue = Styles(kStyleBold);
    boldBlue.mask |= static_cast<unsigned>(CharacterMask::kColour);
    boldBlue.colour = Qt::blue;
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection ? "selection" : "caret");
        if (selection) {
            memo_.Select(2, 5);
        } else {
            memo_.SetCaretPosition(7);
        }
        const int start = memo_.SelectionStart();
        const int length = memo_.SelectionLength();
        const int caret = memo_.CaretPosition();

        // The formatting goes through a Begin/End pair, as the program issues it.
        memo_.BeginFormatting();
        memo_.SetCharacterParameters(0, memo_.TextLength(), boldBlue);
        memo_.SetParagraphMetrics(0, memo_.TextLength(), {.firstLine = 5, .before = 3});
        memo_.EndFormatting();

        EXPECT_EQ(memo_.SelectionStart(), start);
        EXPECT_EQ(memo_.SelectionLength(), length);
        EXPECT_EQ(memo_.CaretPosition(), caret);
        EXPECT_EQ(Printable(memo_.Text()), "eins\\nzwei\\ndrei");
        ExpectMirror();
    }
}

// Formatting joins an edit that the document keeps as a block of its own (a paragraph break,
// an insertion, a paste); Qt keeps typed characters as single steps that nothing can join, so
// formatting after them is undone first, then the typing.
TEST_F(RichTextMemoTest, FormattingJoinsTheEditBeforeItInTheUndoHistory) {
    // joined says whether one undo takes back both the edit and the formatting after it.
    struct Case {
        const char* name;
        std::function<void(OpenMemo&)> edit;
        bool joined;
    };
    const Case cases[] = {
        {"paragraph break", [](OpenMemo& memo) { QTest::keyClick(&memo, Qt::Key_Return); }, true},
        {"inserted text", [](OpenMemo& memo) { memo.InsertPlainText("Wort"); }, true},
        {"pasted with Ctrl+V",
         [](OpenMemo& memo) {
             QGuiApplication::clipboard()->setText("Wort");
             QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"typed characters", [](OpenMemo& memo) { Type(&memo, "Wort"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetText also clears the undo history, so each case starts with no steps at all.
        memo_.SetText("Text ");
        memo_.SetCaretPosition(5);
        c.edit(memo_);
        const std::string edited = Printable(memo_.Text());
        // The edit must have changed the text, or the undo checks below would prove nothing.
        ASSERT_NE(edited, "Text ");

        // Nested requests: only the outermost pair makes the step.
        memo_.BeginFormatting();
        memo_.SetCharacterParameters(0, 2, Styles(kStyleBold));
        memo_.BeginFormatting();
        memo_.SetCharacterParameters(2, 2, Styles(kStyleItalic));
        // An empty stretch still reaches the paragraph it stands in, here paragraph 0.
        memo_.SetParagraphMetrics(0, 0, {.followingLines = 12});
        memo_.EndFormatting();
        memo_.EndFormatting();
        // An unmatched end is ignored.
        memo_.EndFormatting();

        // The first undo removes the formatting; where joined, the edit goes with it and the text
        // is back to "Text ".
        memo_.undo();
        EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Normal);
        EXPECT_FALSE(FormatAt(memo_, 2).fontItalic());
        EXPECT_EQ(memo_.ParagraphMetricsAt(0).followingLines, 0);
        EXPECT_EQ(Printable(memo_.Text()), c.joined ? "Text " : edited);
        ExpectMirror();
        if (!c.joined) {
            memo_.undo();
            EXPECT_EQ(Printable(memo_.Text()), "Text ");
        }
        // With the history now empty, the nested pairs made exactly one step, and the unmatched
        // End made none.
        EXPECT_FALSE(memo_.document()->isUndoAvailable());

        // Redo runs in the opposite order: when not joined, the first redo brings back the typing
        // without the bold, the second the formatting.
        memo_.redo();
        if (!c.joined) {
            EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Normal);
            memo_.redo();
        }
        EXPECT_EQ(Printable(memo_.Text()), edited);
        EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Bold);
        EXPECT_TRUE(FormatAt(memo_, 3).fontItalic());
        // Metrics are read back through the paragraph's block format, so they are compared with a
        // tolerance.
        EXPECT_NEAR(memo_.ParagraphMetricsAt(0).followingLines, 12, 1e-9);
        EXPECT_FALSE(memo_.document()->isRedoAvailable());
        ExpectMirror();

        // What is typed afterwards is undone on its own.
        memo_.SetCaretPosition(memo_.TextLength());
        Type(&memo_, "!");
        // Only the '!' is taken back; the bold stays, so the formatting step did not absorb the
        // later typing.
        memo_.undo();
        EXPECT_EQ(Printable(memo_.Text()), edited);
        EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Bold);
    }
}

TEST_F(RichTextMemoTest, FormattingATextJustShownIsNoStepOfTheUndoHistory) {
    // Formatting right after SetText is how text is first rendered when shown.
    memo_.SetText("frisch");
    memo_.BeginFormatting();
    memo_.SetCharacterParameters(0, 6, Styles(kStyleBold));
    memo_.EndFormatting();
    EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Bold);
    // Having just been cleared by SetText, the history must stay empty after this formatting.
    EXPECT_FALSE(memo_.document()->isUndoAvailable());

    // Undo takes back what is typed, never the rendering of the text as it was shown.
    memo_.SetCaretPosition(6);
    Type(&memo_, "x");
    // The single undo removes the 'x' and nothing else, because no formatting step lies before it.
    memo_.undo();
    EXPECT_EQ(Printable(memo_.Text()), "frisch");
    EXPECT_EQ(FormatAt(memo_, 0).fontWeight(), QFont::Bold);
    ExpectMirror();
}

// A render repeated over what it rendered before must not lay the text out again or pile up
// in the undo history: it is applied only where the result differs.
TEST_F(RichTextMemoTest, FormattingThatChangesNothingIsNotApplied) {
    // In "ein **fettes** Wort\nzwei", "fettes" is 6–11, the closing asterisks are 12–13, the break
    // is 19 and "zw" is 20–21.
    memo_.SetText("ein **fettes** Wort\nzwei");
    const auto render = [this] {
        memo_.BeginFormatting();
        CharacterParameters reset = Styles(0, kStyleBold | kStyleItalic);
        reset.mask |= static_cast<unsigned>(CharacterMask::kBackground);
        reset.background = Qt::white;
        memo_.SetCharacterParameters(0, 19, reset);
        memo_.SetCharacterParameters(6, 6, Styles(kStyleBold));
        memo_.SetParagraphMetrics(0, 19, ParagraphMetrics{0, 10, 0, 6, 6});
        memo_.SetCharacterParameters(20, 2, Colour(Qt::red));
        memo_.EndFormatting();
    };
    render();
    ASSERT_EQ(FormatAt(memo_, 6).fontWeight(), QFont::Bold);
    ASSERT_NE(FormatAt(memo_, 4).fontWeight(), QFont::Bold);
    // The step count after the first render, which the repeat must not increase.
    const int undoSteps = memo_.document()->availableUndoSteps();

    int changes = 0;
    // contentsChange is emitted for any change of the document's characters or formats, so a count
    // of zero shows the repeated render touched nothing; &memo_ as context ties the connection to
    // the memo's lifetime.
    QObject::connect(memo_.document(), &QTextDocument::contentsChange, &memo_,
                     [&changes](int, int, int) { ++changes; });
    render();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(memo_.document()->availableUndoSteps(), undoSteps);

    // Only what differs is applied: one more bold character changes one stretch.
    memo_.BeginFormatting();
    // Clearing bold over 0–18 and then bolding 6–12 differs from the render only at position 12,
    // the first closing asterisk.
    memo_.SetCharacterParameters(0, 19, Styles(0, kStyleBold));
    memo_.SetCharacterParameters(6, 7, Styles(kStyleBold));
    memo_.EndFormatting();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(FormatAt(memo_, 12).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(memo_, 11).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(memo_, 13).fontWeight(), QFont::Bold);
}

TEST_F(RichTextMemoTest, ParagraphMetricsReachEveryParagraphTheStretchTouches) {
    // Paragraphs start at 0, 5, 10 and 15, and each break is the last position of its paragraph
    // (4, 9 and 14).
    memo_.SetText("eins\nzwei\ndrei\nvier");
    const ParagraphMetrics metrics{
        .firstLine = 18, .right = 9, .followingLines = 36, .before = 6, .after = 12};
    struct Case {
        const char* name;
        int start;
        int length;
        std::vector<int> touched;  // paragraph numbers
    };
    // "across a break" covers 6–10, from "zwei" into the 'd' of "drei"; "ending with a break"
    // covers 0–4 and stops at the break without reaching "zwei"; an empty stretch at 15 still
    // reaches "vier"; "beyond the end" starts in "drei" and is clamped at the end.
    const Case cases[] = {
        {"across a break", 6, 5, {1, 2}},
        {"ending with a break", 0, 5, {0}},
        {"empty stretch", 15, 0, {3}},
        {"beyond the end", 12, 100, {2, 3}},
    };
    // Metrics are in points and block formats in pixels; at 72 points per inch a 96-dpi screen
    // gives 4/3 pixels per point.
    const double pixelsPerPoint = memo_.logicalDpiY() / 72.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo_.SetText("eins\nzwei\ndrei\nvier");
        memo_.SetParagraphMetrics(c.start, c.length, metrics);
        for (int paragraph = 0; paragraph < 4; ++paragraph) {
            SCOPED_TRACE(paragraph);
            const QTextBlock block = memo_.document()->findBlockByNumber(paragraph);
            // Reading one past the paragraph start stays inside the paragraph, which each of these
            // four has characters for.
            const ParagraphMetrics read = memo_.ParagraphMetricsAt(block.position() + 1);
            const bool touched =
                std::find(c.touched.begin(), c.touched.end(), paragraph) != c.touched.end();
            const double factor = touched ? 1 : 0;
            EXPECT_NEAR(read.firstLine, factor * metrics.firstLine, 1e-9);
            EXPECT_NEAR(read.right, factor * metrics.right, 1e-9);
            EXPECT_NEAR(read.followingLines, factor * metrics.followingLines, 1e-9);
            EXPECT_NEAR(read.before, factor * metrics.before, 1e-9);
            EXPECT_NEAR(read.after, factor * metrics.after, 1e-9);
            const QTextBlockFormat format = block.blockFormat();
            // With these numbers the following lines sit at 36 points and the first line starts 18
            // points to their left, at 36 − 18 = 18, which is the firstLine value.
            EXPECT_NEAR(format.leftMargin(), factor * 36 * pixelsPerPoint, 1e-9);
            EXPECT_NEAR(format.textIndent(), factor * -18 * pixelsPerPoint, 1e-9);
            EXPECT_NEAR(format.topMargin(), factor * 6 * pixelsPerPoint, 1e-9);
            // No line height is set, so line spacing stays as the font gives it.
            EXPECT_FALSE(format.hasProperty(QTextFormat::LineHeight));
        }
        EXPECT_EQ(Printable(memo_.Text()), "eins\\nzwei\\ndrei\\nvier");
    }
}

TEST_F(RichTextMemoTest, ClipboardCarriesPlainTextOnly) {
    // "erste Zeile\nzweite" has 18 characters; "Zeile" starts at 6 and the break is at 11.
    memo_.SetText("erste Zeile\nzweite");
    memo_.SetCharacterParameters(0, 18, Styles(kStyleBold));
    QClipboard* clipboard = QGuiApplication::clipboard();

    memo_.Select(6, 12);
    // The selected text is bold, yet the clipboard receives plain text and nothing else.
    memo_.CopyPlainText();
    EXPECT_EQ(Printable(clipboard->text()), "Zeile\\nzweite");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{"text/plain"});
    EXPECT_EQ(Printable(memo_.Text()), "erste Zeile\\nzweite");

    // Cut removes the still-selected twelve characters, leaving "erste ", and puts the same plain
    // text on the clipboard.
    memo_.CutPlainText();
    EXPECT_EQ(Printable(memo_.Text()), "erste ");
    EXPECT_EQ(Printable(clipboard->text()), "Zeile\\nzweite");
    ExpectMirror();

    // Rich text on the clipboard arrives as its plain text.
    auto* rich = new QMimeData;
    rich->setHtml("<i>kursiv</i>");
    rich->setText(QStringLiteral("neu\u00A0ein\ngefügt"));
    clipboard->setMimeData(rich);
    memo_.SetCaretPosition(0);
    memo_.PasteClipboardText();
    EXPECT_EQ(Printable(memo_.Text()), Printable(QStringLiteral("neu\u00A0ein\ngefügterste ")));
    EXPECT_EQ(memo_.CaretPosition(), 14);
    EXPECT_FALSE(FormatAt(memo_, 0).fontItalic());
    ExpectMirror();

    // The control's own keys go the same way.
    memo_.Select(0, 3);
    QTest::keyClick(&memo_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Printable(clipboard->text()), "neu");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{"text/plain"});
    QTest::keyClick(&memo_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Printable(memo_.Text()), Printable(QStringLiteral("\u00A0ein\ngefügterste ")));
    auto* richAgain = new QMimeData;
    richAgain->setHtml("<i>kursiv</i>");
    richAgain->setText("eben");
    clipboard->setMimeData(richAgain);
    // The second paste goes to the end, right after "erste ".
    memo_.SetCaretPosition(memo_.TextLength());
    QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(memo_.Text().endsWith("erste eben"));
    EXPECT_FALSE(FormatAt(memo_, memo_.TextLength() - 1).fontItalic());
    ExpectMirror();

    // Dragging out and dropping in: plain text only, and nothing without it.
    memo_.Select(1, 3);
    // createMimeDataFromSelection hands a new object to the caller, which the unique_ptr deletes.
    const std::unique_ptr<QMimeData> dragged(memo_.createMimeDataFromSelection());
    EXPECT_EQ(dragged->formats(), QStringList{"text/plain"});
    EXPECT_EQ(dragged->text(), "ein");
    QMimeData htmlOnly;
    htmlOnly.setHtml("<b>x</b>");
    // Data with HTML but no plain text cannot be inserted at all.
    EXPECT_FALSE(memo_.canInsertFromMimeData(&htmlOnly));
    EXPECT_TRUE(memo_.canInsertFromMimeData(dragged.get()));
    QMimeData dropped;
    dropped.setHtml("<i>kursiv</i>");
    dropped.setText("fallen");
    memo_.SetCaretPosition(0);
    // Text and HTML together are dropped as the plain text, without the italic.
    memo_.insertFromMimeData(&dropped);
    EXPECT_TRUE(memo_.Text().startsWith("fallen"));
    EXPECT_FALSE(FormatAt(memo_, 0).fontItalic());
    ExpectMirror();
}

// A separate top-level window is the memo's parent, as when a drag is aimed at the memo inside a
// program window.
TEST_F(RichTextMemoTest, DraggedFilesAreLeftToTheWindowButDraggedTextIsTaken) {
    QWidget window;
    auto* memo = new RichTextMemo(&window);
    memo->resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/Aufsatz.pdf")});
    files.setText("/tmp/Aufsatz.pdf");
    QMimeData text;
    text.setText("Wort");
    const QPoint inside = memo->viewport()->rect().center();
    // The drag-enter event goes straight to the viewport, where QTextEdit receives drops.
    QDragEnterEvent fileEnter(inside, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &fileEnter);
    // Left unaccepted, a drag carrying file URLs is available to the parent window, although it
    // carries text too.
    EXPECT_FALSE(fileEnter.isAccepted());
    QDragEnterEvent textEnter(inside, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &textEnter);
    EXPECT_TRUE(textEnter.isAccepted());
}

// Read-only reasons are separate flags: clearing one leaves the memo read-only while any other is
// still set.
TEST_F(RichTextMemoTest, EveryReadOnlyReasonHoldsOnItsOwn) {
    memo_.SetText("fest");
    memo_.SetCaretPosition(4);
    memo_.SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, true);
    memo_.SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, true);
    memo_.SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, false);
    EXPECT_FALSE(memo_.HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord));
    EXPECT_TRUE(memo_.HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive));
    EXPECT_TRUE(memo_.isReadOnly());
    // Typing, pasting and cutting all change nothing while a reason remains.
    Type(&memo_, "x");
    memo_.Select(0, 2);
    QGuiApplication::clipboard()->setText("y");
    memo_.PasteClipboardText();
    memo_.CutPlainText();
    EXPECT_EQ(Printable(memo_.Text()), "fest");

    memo_.SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    EXPECT_FALSE(memo_.isReadOnly());
    // Select(0, 2) above moved the caret, so it is put back at the end before typing.
    memo_.SetCaretPosition(4);
    Type(&memo_, "x");
    EXPECT_EQ(Printable(memo_.Text()), "festx");
}

TEST_F(RichTextMemoTest, KeySignalsFrameTheControlsOwnHandling) {
    std::vector<std::string> seen;
    // The handlers log only Key_A and Key_Control, so the text at the moment of each signal shows
    // whether the control had already inserted the character.
    QObject::connect(&memo_, &RichTextMemo::KeyDown, [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_A) {
            seen.push_back("down, text '" + Printable(memo_.Text()) + "'");
        }
    });
    QObject::connect(&memo_, &RichTextMemo::KeyUp, [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_A) {
            seen.push_back("up, text '" + Printable(memo_.Text()) + "'");
        } else if (key == Qt::Key_Control) {
            seen.push_back(std::string("ctrl up, V held ") +
                           (memo_.IsKeyHeld(Qt::Key_V) ? "yes" : "no"));
        }
    });

    QTest::keyPress(&memo_, Qt::Key_A);
    EXPECT_TRUE(memo_.IsKeyHeld(Qt::Key_A));
    // An auto-repeated release followed by an auto-repeated press, as a held key produces: the
    // release must not clear the held state.
    QTest::simulateEvent(&memo_, false, Qt::Key_A, Qt::NoModifier, "a", true);
    QTest::simulateEvent(&memo_, true, Qt::Key_A, Qt::NoModifier, "a", true);
    EXPECT_TRUE(memo_.IsKeyHeld(Qt::Key_A));
    QTest::keyRelease(&memo_, Qt::Key_A);
    EXPECT_FALSE(memo_.IsKeyHeld(Qt::Key_A));

    // Ctrl goes up while V is still down, so the KeyUp for Control must still see V as held.
    QTest::keyPress(&memo_, Qt::Key_Control);
    QTest::keyPress(&memo_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(&memo_, Qt::Key_Control);
    QTest::keyRelease(&memo_, Qt::Key_V);
    EXPECT_FALSE(memo_.IsKeyHeld(Qt::Key_V));

    // Every press is reported, the repeated one too; the release only once.
    const std::vector<std::string> expected = {"down, text ''", "down, text 'a'", "up, text 'aa'",
                                               "ctrl up, V held yes"};
    EXPECT_EQ(seen, expected);
}

TEST_F(RichTextMemoTest, MouseSignalsComeBeforeAndAfterTheCaretMoves) {
    // In "ein Wort und noch eins", "Wort" is 4–7; position 6 is just before the 'r'.
    memo_.SetText("ein Wort und noch eins");
    memo_.SetCaretPosition(0);
    std::vector<std::string> seen;
    const auto caret = [&] { return std::to_string(memo_.CaretPosition()); };
    QObject::connect(&memo_, &RichTextMemo::MouseDown, [&](Qt::MouseButton button, QPoint) {
        seen.push_back((button == Qt::LeftButton ? "left down at " : "other down at ") + caret());
    });
    QObject::connect(&memo_, &RichTextMemo::MouseUp, [&](Qt::MouseButton button, QPoint) {
        seen.push_back((button == Qt::LeftButton ? "left up at " : "other up at ") + caret());
    });
    QObject::connect(&memo_, &RichTextMemo::Clicked,
                     [&] { seen.push_back("clicked at " + caret()); });
    QObject::connect(&memo_, &RichTextMemo::DoubleClicked, [&] {
        seen.push_back("double, selected '" + Printable(memo_.SelectedText()) + "'");
    });

    QTextCursor target(memo_.document());
    target.setPosition(6);
    // The click lands where the caret for position 6 would be drawn.
    const QPoint point = memo_.cursorRect(target).center();
    QTest::mouseClick(memo_.viewport(), Qt::LeftButton, {}, point);
    // MouseDown comes while the caret is still at 0, MouseUp after it has moved, and Clicked after
    // that.
    const std::vector<std::string> clicked = {"left down at 0", "left up at 6", "clicked at 6"};
    EXPECT_EQ(seen, clicked);

    seen.clear();
    // A right click 200 pixels below the only line moves no caret and raises no Clicked.
    QTest::mouseClick(memo_.viewport(), Qt::RightButton, {}, point + QPoint(0, 200));
    const std::vector<std::string> right = {"other down at 6", "other up at 6"};
    EXPECT_EQ(seen, right);

    seen.clear();
    QTest::mouseDClick(memo_.viewport(), Qt::LeftButton, {}, point);
    ASSERT_FALSE(seen.empty());
    // The double click's press and release events may log other entries too; DoubleClicked must
    // come exactly once and with "Wort" already selected.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "double, selected 'Wort'"), 1);
}

// Uses its own window with a second widget so that focus can leave the memo.
TEST(RichTextMemoFocusTest, FocusAndHoverSignals) {
    QWidget window;
    auto* memo = new RichTextMemo(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 200);
    window.resize(300, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    std::vector<std::string> seen;
    QObject::connect(memo, &RichTextMemo::Entered, [&] { seen.push_back("entered"); });
    QObject::connect(memo, &RichTextMemo::Exited, [&] { seen.push_back("exited"); });
    QObject::connect(memo, &RichTextMemo::MouseEntered, [&] { seen.push_back("mouse in"); });
    QObject::connect(memo, &RichTextMemo::MouseLeft, [&] { seen.push_back("mouse out"); });

    memo->setFocus();
    QTest::keyPress(memo, Qt::Key_B);
    EXPECT_TRUE(memo->IsKeyHeld(Qt::Key_B));
    // Moving focus away raises Exited, and the memo forgets the keys it saw held.
    other->setFocus();
    // The release happens where the memo cannot see it.
    EXPECT_FALSE(memo->IsKeyHeld(Qt::Key_B));
    // The enter and leave events are sent directly instead of moving the pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(memo, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(memo, &leave);

    const std::vector<std::string> expected = {"entered", "exited", "mouse in", "mouse out"};
    EXPECT_EQ(seen, expected);
}

TEST_F(RichTextMemoTest, HandledWheelNeitherScrollsNorZooms) {
    // 200 lines make the text tall enough to scroll in a 300-pixel-high memo.
    QString lines;
    for (int i = 0; i < 200; ++i) {
        lines += "Zeile\n";
    }
    memo_.SetText(lines);
    bool handle = true;
    std::vector<std::string> seen;
    QObject::connect(&memo_, &RichTextMemo::Wheel,
                     [&](int delta, Qt::KeyboardModifiers modifiers, bool* handled) {
                         seen.push_back(std::to_string(delta) +
                                        ((modifiers & Qt::ControlModifier) != 0 ? " ctrl" : ""));
                         *handled = handle;
                     });
    // Sends one wheel step of the given angle delta; -120 is one notch toward the end of the text.
    const auto roll = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(50, 50);
        QWheelEvent event(at, memo_.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo_.viewport(), &event);
    };
    QScrollBar* bar = memo_.verticalScrollBar();
    // The middle of the range leaves room to scroll either way.
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // The control zooms by itself only while read-only.
    memo_.SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, true);
    // The widget's point size, kept for ResetZoom at the end.
    const int size = memo_.font().pointSize();
    const qreal documentSize = memo_.document()->defaultFont().pointSizeF();

    roll(-120, Qt::NoModifier);
    roll(120, Qt::ControlModifier);
    // While the handler claims the wheel, neither scrolling nor the Ctrl zoom happens.
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(memo_.document()->defaultFont().pointSizeF(), documentSize);

    handle = false;
    roll(-120, Qt::NoModifier);
    // Not handled, the downward notch scrolls toward the end, so the scroll value grows.
    EXPECT_GT(bar->value(), scrolled);
    roll(120, Qt::ControlModifier);
    EXPECT_NE(memo_.document()->defaultFont().pointSizeF(), documentSize);

    // ResetZoom restores the document's default font as well as the widget font.
    memo_.ResetZoom(size);
    EXPECT_EQ(memo_.document()->defaultFont().pointSizeF(), documentSize);
    EXPECT_EQ(memo_.font().pointSize(), size);

    // Each wheel event is reported, whether the handler claimed it or not.
    const std::vector<std::string> expected = {"-120", "120 ctrl", "-120", "120 ctrl"};
    EXPECT_EQ(seen, expected);
}

TEST_F(RichTextMemoTest, EditorFontIsSetOnlyWhenItDiffers) {
    int fontChanges = 0;
    // Counts FontChange events reaching the memo; the filter returns false so the events still get
    // through.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FontChange) {
                ++*count;
            }
            return false;
        }
    } counter(&fontChanges);
    memo_.installEventFilter(&counter);
    const QString family = memo_.font().family();
    const int size = memo_.font().pointSize();

    // The current family and size again cause no font change at all.
    memo_.SetEditorFont(family, size);
    EXPECT_EQ(fontChanges, 0);
    memo_.SetEditorFont(family, size + 3);
    EXPECT_EQ(fontChanges, 1);
    EXPECT_EQ(memo_.font().pointSize(), size + 3);
    // The document's default font follows the editor font.
    EXPECT_EQ(memo_.document()->defaultFont().pointSize(), size + 3);
    memo_.SetEditorFont(family, size + 3);
    EXPECT_EQ(fontChanges, 1);
    memo_.removeEventFilter(&counter);
}

TEST_F(RichTextMemoTest, ColoursAndWrapComeFromTheControl) {
    // FontColour and BackgroundColour follow the palette's Text and Base roles.
    QPalette palette = memo_.palette();
    palette.setColor(QPalette::Text, QColor(10, 20, 30));
    palette.setColor(QPalette::Base, QColor(250, 240, 230));
    memo_.setPalette(palette);
    EXPECT_EQ(memo_.FontColour(), QColor(10, 20, 30));
    EXPECT_EQ(memo_.BackgroundColour(), QColor(250, 240, 230));

    memo_.SetWordWrap(false);
    EXPECT_EQ(memo_.lineWrapMode(), QTextEdit::NoWrap);
    memo_.SetWordWrap(true);
    EXPECT_EQ(memo_.lineWrapMode(), QTextEdit::WidgetWidth);
}

// Whatever the user and the program do, the text stays the document's text.
TEST_F(RichTextMemoTest, TextFollowsRandomEditingUndoAndFormatting) {
    // A fixed seed makes the run repeat with the same standard library, so the step number in the
    // trace finds a failure again.
    std::mt19937 random(20240611);
    // below(n) gives 0 to n − 1, and 0 when n is 0 or less, so an empty text still yields a valid
    // position.
    const auto below = [&](int n) {
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    // Non-ASCII letters and a non-breaking space go through Type as well.
    const QString alphabet = QStringLiteral("abc xyzÄöß\u00A0.");
    // Pasted texts with breaks written as "\n", "\r\n", a lone "\r" and U+2028, besides a
    // non-breaking space and blank lines; the checks after each step require that no U+2028
    // reaches the document.
    const QString pastes[] = {QStringLiteral("eins\nzwei"), QStringLiteral("a\r\nb\rc"),
                              QStringLiteral("Zeile\u2028Umbruch"), QStringLiteral("\u00A0\n\n"),
                              QStringLiteral("x")};
    // The start lies anywhere from 0 to the text's end, and the length may run up to two
    // characters past it: with 5 characters and start 5, the length is 0, 1 or 2, so clamping is
    // exercised.
    const auto randomStretch = [&](int& start, int& length) {
        start = below(memo_.TextLength() + 1);
        length = below(memo_.TextLength() - start + 3);
    };
    const auto randomFormatting = [&] {
        int start = 0;
        int length = 0;
        randomStretch(start, length);
        CharacterParameters parameters;
        // The mask is any value from 0 to 31, and the styles added and removed may overlap.
        parameters.mask = static_cast<unsigned>(below(32));
        parameters.colour = QColor::fromHsv(below(360), 200, 200);
        parameters.fontName = below(2) == 0 ? "Serif" : "Sans";
        parameters.size = 8 + below(10);
        parameters.stylesAdded = static_cast<unsigned>(below(16));
        parameters.stylesRemoved = static_cast<unsigned>(below(16));
        parameters.background = QColor::fromHsv(below(360), 50, 250);
        memo_.SetCharacterParameters(start, length, parameters);
    };

    for (int step = 0; step < 600; ++step) {
        // Thirteen actions; typing has two of them, so it is drawn twice as often as any other.
        const int action = below(13);
        SCOPED_TRACE("step " + std::to_string(step) + ", action " + std::to_string(action));
        switch (action) {
            case 0:
            case 1:
                Type(&memo_, QString(alphabet.at(below(alphabet.size()))) +
                                 alphabet.at(below(alphabet.size())));
                break;
            case 2:
                QTest::keyClick(&memo_, Qt::Key_Return,
                                below(2) == 0 ? Qt::NoModifier : Qt::ShiftModifier);
                break;
            case 3:
                QTest::keyClick(&memo_, below(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
                break;
            case 4: {
                int start = 0;
                int length = 0;
                randomStretch(start, length);
                memo_.Select(start, length);
                break;
            }
            case 5:
                QGuiApplication::clipboard()->setText(pastes[below(5)]);
                if (below(2) == 0) {
                    memo_.PasteClipboardText();
                } else {
                    QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
                }
                break;
            case 6:
                memo_.CutPlainText();
                break;
            case 7:
                memo_.InsertPlainText(pastes[below(5)]);
                break;
            case 8:
                if (below(3) == 0) {
                    QTest::keyClick(&memo_, Qt::Key_Z, Qt::ControlModifier);
                } else {
                    memo_.undo();
                }
                break;
            case 9:
                memo_.redo();
                break;
            case 10:
                memo_.BeginFormatting();
                randomFormatting();
                if (below(2) == 0) {
                    memo_.BeginFormatting();
                    randomFormatting();
                    memo_.EndFormatting();
                }
                memo_.EndFormatting();
                break;
            case 11: {
                int start = 0;
                int length = 0;
                randomStretch(start, length);
                memo_.BeginFormatting();
                memo_.SetParagraphMetrics(
                    start, length,
                    {.firstLine = double(below(20)), .followingLines = double(below(20))});
                memo_.EndFormatting();
                break;
            }
            case 12:
                // SetText is drawn only once in 20 of these cases, so history and formatting can
                // build up between resets.
                if (below(20) == 0) {
                    memo_.SetText(pastes[below(5)]);
                } else {
                    randomFormatting();
                }
                break;
        }
        // ASSERT stops at the first broken step, whose number and action the trace shows.
        ASSERT_EQ(Printable(memo_.Text()), Printable(ReferenceText(*memo_.document())));
        // The memo's length must match the document's count less its closing separator after every
        // step.
        ASSERT_EQ(memo_.TextLength(), memo_.document()->characterCount() - 1);
        // Nothing puts a line separator into the document, so paragraphs and blocks agree.
        ASSERT_FALSE(memo_.document()->toRawText().contains(QChar::LineSeparator));
        // A random position in 0 to the text's length, end included, checks ParagraphAt against
        // the document's block there.
        const int probe = below(memo_.TextLength() + 1);
        const QTextBlock block = memo_.document()->findBlock(probe);
        ASSERT_EQ(memo_.ParagraphAt(probe).start, block.position());
        ASSERT_EQ(memo_.ParagraphAt(probe).length, block.length() - 1);
    }
}

}  // namespace
}  // namespace tq
