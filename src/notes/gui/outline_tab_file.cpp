// The outline tab's file: loading the current outline, choosing or creating another, saving.
#include <QComboBox>
#include <QTreeWidget>
#include <optional>

#include "notes/gui/outline_tab.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr const char* kOutlineSetting = "gliederungsdatei";
const QString kNewOutlineEntry = QStringLiteral("<neue Gliederung>");
constexpr const char* kRefusedNameMessage =
    "Dieser Name taugt nicht als Name einer Gliederung. Bitte geben Sie einen Namen ohne "
    "Ordnerangaben (/, \\, ..), Anführungszeichen und Steuerzeichen ein.";

std::string WithoutExtension(const std::string& fileName) {
    const std::size_t extension = std::string(kOutlineFileExtension).size();
    return fileName.size() >= extension ? fileName.substr(0, fileName.size() - extension)
                                        : std::string();
}

}  // namespace

std::string OutlineTab::OutlinePath() const {
    return state_.DataFolder + state_.OutlineFileName;
}

void OutlineTab::Save() {
    unsaved_ = true;
    SaveOutline(seams_, OutlinePath(), tree_, saveGuard_);
    unsaved_ = false;
}

void OutlineTab::SaveIfUnsaved() {
    if (unsaved_) {
        Save();
    }
}

void OutlineTab::IconGliederungClick() {
    // Reading the file anew must not drop a change that is not in it yet.
    SaveIfUnsaved();
    if (FileExists(OutlinePath())) {
        ReadOutlineFile();
    } else {
        // A file another copy creates meanwhile is then not written over without asking.
        saveGuard_.fileSignature = SignatureOf(OutlinePath());
    }
    RefillChooser();
}

void OutlineTab::ReadOutlineFile() {
    std::optional<OutlineRead> read = LoadOutline(OutlinePath());
    // Ids start anew with the new tree, so nothing of the old view may be taken over.
    Gliederung->clear();
    saveGuard_ = OutlineSaveGuard{};
    saveGuard_.fileSignature = SignatureOf(OutlinePath());
    if (read) {
        tree_ = std::move(read->tree);
        saveGuard_.loadedCompletely = read->complete;
        if (!read->complete) {
            seams_.ShowMessageBubble(read->error);
        }
    } else {
        tree_.Clear();
    }
    ShowTree();
    FoldAfterLoad();
    ShowNodeCount();
}

void OutlineTab::RefillChooser() {
    ComboBox1->clear();
    ComboBox1->addItem(kNewOutlineEntry);
    for (const std::string& name : OutlineNamesInFolder(state_.DataFolder)) {
        // A file whose name could not be typed as an outline name is not offered either.
        if (IsOutlineFileName(name + kOutlineFileExtension)) {
            ComboBox1->addItem(QString::fromStdString(name));
        }
    }
    const QString current = QString::fromStdString(WithoutExtension(state_.OutlineFileName));
    int shown = ComboBox1->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // The outline of a new data folder has no file until its first node: it is named all the
    // same, so the user sees where the nodes go.
    if (shown < 0) {
        ComboBox1->addItem(current);
        shown = ComboBox1->count() - 1;
    }
    ComboBox1->setCurrentIndex(shown);
}

void OutlineTab::ComboBox1Change(int index) {
    if (index < 0) {
        return;
    }
    if (index == 0) {
        NewOutline();
        return;
    }
    SwitchToOutline(ComboBox1->itemText(index).toStdString() + kOutlineFileExtension);
}

void OutlineTab::SwitchToOutline(const std::string& fileName) {
    // The outline left behind was saved with its last change, or is saved now.
    SaveIfUnsaved();
    state_.OutlineFileName = fileName;
    state_.Settings.SetSetting(kOutlineSetting, fileName);
    ReadOutlineFile();
}

void OutlineTab::NewOutline() {
    if (tree_.NodeCount() > 1) {
        Save();
    }
    const std::string typed =
        seams_.AskForText("neue Gliederung", "Name der Datei:", "").value_or(std::string());
    const std::string fileName = NewOutlineFileName(typed);
    if (fileName.empty()) {
        if (typed.size() > 2) {
            seams_.ShowMessageBubble(kRefusedNameMessage);
        }
    } else if (FileExists(state_.DataFolder + fileName)) {
        // The name of an outline that exists opens it; emptying it would lose its nodes.
        SwitchToOutline(fileName);
    } else {
        state_.OutlineFileName = fileName;
        tree_.Clear();
        Gliederung->clear();
        saveGuard_ = OutlineSaveGuard{};
        saveGuard_.fileSignature = SignatureOf(OutlinePath());
        state_.Settings.SetSetting(kOutlineSetting, fileName);
        Save();
        IconGliederungClick();
    }
    RefillChooser();
}

}  // namespace tq
