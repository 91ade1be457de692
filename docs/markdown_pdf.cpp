// Sets a Markdown file as a PDF of A4 pages with page numbers, with Qt's own text layout, so that
// the manual needs no other tool: markdown_pdf <input.md> <output.pdf> <title>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "markdown_pdf: %s\n", qPrintable(message));
    return 1;
}

// Markdown gives blocks no spacing of their own: each chapter starts a page, sections and
// paragraphs get room above and below, and tables get padded cells with thin grey rules.
void SpaceOut(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        switch (format.headingLevel()) {
            case 1:
                format.setBottomMargin(14);
                break;
            case 2:
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                format.setBottomMargin(10);
                break;
            case 3:
                format.setTopMargin(14);
                format.setBottomMargin(4);
                break;
            default:
                format.setBottomMargin(6);
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (QTextTable* table = cursor.currentTable()) {
            QTextTableFormat tableFormat = table->format();
            tableFormat.setCellPadding(3);
            tableFormat.setCellSpacing(0);
            tableFormat.setBorder(1);
            tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tableFormat.setBorderBrush(Qt::gray);
            tableFormat.setBorderCollapse(true);
            tableFormat.setBottomMargin(8);
            table->setFormat(tableFormat);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and their metrics need a GUI application; the build runs it offscreen.
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        return Fail(QStringLiteral("usage: markdown_pdf <input.md> <output.pdf> <title>"));
    }
    QFile input(arguments[1]);
    if (!input.open(QIODevice::ReadOnly)) {
        return Fail(arguments[1] + QStringLiteral(": ") + input.errorString());
    }
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    // No ligatures: a reader who copies or searches "fi" finds two letters, not one sign.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(input.readAll()), QTextDocument::MarkdownDialectGitHub);
    SpaceOut(document);

    // Written whole or not at all: a half-written manual never replaces a good one.
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly)) {
        return Fail(arguments[2] + QStringLiteral(": ") + output.errorString());
    }
    {
        QPdfWriter pdf(&output);
        pdf.setTitle(arguments[3]);
        pdf.setCreator(arguments[3]);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // With no page size of its own, the document is laid out on the writer's pages and each
        // page gets its number.
        document.print(&pdf);
    }
    if (!output.commit()) {
        return Fail(arguments[2] + QStringLiteral(": ") + output.errorString());
    }
    return 0;
}
