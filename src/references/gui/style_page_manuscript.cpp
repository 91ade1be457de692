/*
 * Handles the manuscript tools, the long-citation option and copying a citation to the clipboard.
 * Choosing a manuscript stores its path under two settings. Opening and compiling both read the
 * path back and check first that the file exists and has an accepted format. Compiling reads the
 * manuscript and compiles it with the current state, showing a busy cursor and a progress bar. It
 * writes the compiled copy and an appendix file, then opens both. Reading and writing the compiled
 * copy get one retry.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>

#include "base/busy_cursor.h"
#include "base/run_handler.h"
#include "base/shell_open.h"
#include "base/slow_system.h"
#include "platform/widget_events.h"
#include "references/gui/style_page.h"
#include "references/manuscript_compile.h"
#include "storage/text_file.h"
#include "storage/utf8.h"

namespace tq {

namespace {

constexpr const char* kManuscriptSetting = "Manuskriptdatei";
constexpr const char* kLastManuscriptSetting = "letztesmanuskript";
constexpr const char* kBigFileNotice = "Einen Moment bitte. Die Datei ist etwas größer.";

// A file that another program still holds often frees up a moment later: one more try, with the
// user told why it takes longer. A second failure is the caller's.
template <typename Work>
void WithOneRetry(Seams& seams, Work&& work) {
    RetryOperation(
        2, [&seams] { seams.ShowMessageBubble(kBigFileNotice); }, std::forward<Work>(work));
}

bool HoldsUmlaut(const std::string& path) {
    // The path is lowercased first, so only the lowercase forms need to be listed.
    const std::string lower = Utf8Lower(path);
    for (const char* umlaut : {"ä", "ö", "ü", "ß"}) {
        if (lower.find(umlaut) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Hides the progress bar again however the compile ends.
class ProgressShown {
  public:
    explicit ProgressShown(QProgressBar* bar) : bar_(bar) {
        // The bar starts at 1, just above empty. The destructor also hides it when a ProgramError
        // unwinds out of the compile to RunCommand.
        bar_->setValue(1);
        bar_->show();
    }
    ~ProgressShown() { bar_->hide(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

  private:
    QProgressBar* bar_;
};

}  // namespace

void StylePage::ConnectManuscriptControls() {
    const std::pair<const char*, void (StylePage::*)()> tools[] = {
        {"Image16", &StylePage::Button27Click}, {"Label77", &StylePage::Button27Click},
        {"Image17", &StylePage::Button31Click}, {"Label78", &StylePage::Button31Click},
        {"Image44", &StylePage::Label96Click},  {"Label96", &StylePage::Label96Click},
    };
    for (const auto& [name, handler] : tools) {
        OnClick(findChild<QLabel*>(QString::fromUtf8(name)),
                Handled(seams_, [this, handler] { (this->*handler)(); }));
    }
    connect(OptionLangesTMPZitat, &QCheckBox::toggled, this,
            Handled(seams_, [this] { OptionLangesTMPZitatChange(); }));
}

void StylePage::OptionLangesTMPZitatChange() {
    state_.LongCitationMarkFlag = OptionLangesTMPZitat->isChecked();
}

void StylePage::IconPictureQuellenhinweisClick(bool latexBibliography) {
    const int row = state_.CurrentReferenceRow;
    // No copy is made outside the reference view, or when the current row is out of the table's
    // range.
    if (state_.ViewMode != ViewKind::kReference || row < 0 ||
        row >= state_.ReferenceTable.RowCount()) {
        return;
    }
    const std::string text =
        latexBibliography ? state_.CiteKey : CitationMarkFor(state_.ReferenceTable, row);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    seams_.ShowTimedMessage(text + " in die Zwischenablage kopiert", 1);
}

void StylePage::Button27Click() {
    const Seams::PickedFile picked = seams_.PickFileToOpen(
        "Manuskript", state_.DataFolder, "Rich Text Format (*.rtf);;LyX (*.lyx);;LaTeX (*.tex)");
    // An empty path counts as a cancel, just like no file.
    if (!picked.file || picked.file->empty()) {
        return;  // cancelled: the manuscript chosen before stays
    }
    ShowManuscriptFile(QFileInfo(QString::fromStdString(*picked.file)).fileName());
    state_.Settings.SetSetting(kManuscriptSetting, *picked.file);
    // Both settings get the same path, but only kManuscriptSetting is read back by this page.
    state_.Settings.SetSetting(kLastManuscriptSetting, *picked.file);
}

void StylePage::Label96Click() {
    const std::string path = state_.Settings.GetSetting(kManuscriptSetting, "");
    if (!FileExists(path)) {
        seams_.ShowMessageBubble("Die Manuskriptdatei " + path + " existiert nicht.");
        return;
    }
    if (!ManuscriptTypeAccepted(path)) {
        return;
    }
    OpenInShellOrTell(seams_, path);
}

void StylePage::Button31Click() {
    const std::string path = state_.Settings.GetSetting(kManuscriptSetting, "");
    // Only a warning: the compile still goes ahead.
    if (HoldsUmlaut(path)) {
        seams_.ShowMessageBubble("Der Dateiname enthält Umlaute. Das kann zu Problemen führen");
    }
    if (!FileExists(path)) {
        seams_.ShowMessageBubble("Die Manuskriptdatei existiert nicht.");
        return;
    }
    if (!ManuscriptTypeAccepted(path)) {
        return;
    }
    // RunCommand turns a ProgramError from reading, compiling or writing into a message bubble.
    RunCommand([this, &path] { CompileManuscriptFile(path); });
}

bool StylePage::ManuscriptTypeAccepted(const std::string& path) {
    // The settings file may be shared: its path must neither start just any program nor have
    // any other file compiled and its copy opened.
    if (ManuscriptFormatOf(path)) {
        return true;
    }
    seams_.ShowMessageBubble("Die Manuskriptdatei " + path +
                             " ist keine RTF-, LyX- oder TeX-Datei.");
    return false;
}

void StylePage::CompileManuscriptFile(const std::string& path) {
    const BusyCursor busy(seams_);
    const ProgressShown progress(Fortschritt);
    // Dereferenced without a check, so this relies on the caller having passed the path through
    // ManuscriptTypeAccepted.
    const ManuscriptFormat format = *ManuscriptFormatOf(path);
    std::string manuscript;
    WithOneRetry(seams_, [&path, &manuscript] { manuscript = ReadWholeFile(path); });
    const CompiledManuscript compiled = CompileManuscript(
        manuscript, format, state_, [this](int percent) { ShowCompileProgress(percent); });
    const std::string compiledPath = CompiledManuscriptPath(path, format);
    WithOneRetry(seams_, [&compiledPath, &compiled] {
        WriteFileAtomically(compiledPath, compiled.bytes, FileKind::Created);
    });
    const std::string appendixPath = ManuscriptAppendixPath(path);
    // Unlike the manuscript read and the compiled copy, the appendix file gets no retry.
    WriteTextLines(appendixPath, compiled.appendixLines, FileKind::Created);
    for (const std::string& message : compiled.messages) {
        seams_.ShowMessageBubble(message);
    }
    // The compiled copy is opened first, then the appendix, each through OpenInShellOrTell.
    OpenInShellOrTell(seams_, compiledPath);
    OpenInShellOrTell(seams_, appendixPath);
}

void StylePage::ShowCompileProgress(int percent) {
    // The bar shows the percentage reported by CompileManuscript's callback.
    Fortschritt->setValue(percent);
    // Repaints only: a click or key now would reach the tables the compile is reading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tq
