#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTableWidget;

namespace tq {

// The citation style page of the main window: the templates of the four reference types in a
// grid, the name and format options of the style, its file, the quick and the exact preview, and
// the manuscript to compile with it. The window places it as its page "StyleSeite" and tells it
// when it is shown and left.
class StylePage : public QWidget {
    Q_OBJECT

  public:
    StylePage(ProgramState& state, Seams& seams, QWidget* parent = nullptr);
    ~StylePage() override;

    // The option for long citation marks, which the start-up restores and the shutdown keeps.
    bool LongCitationMark() const;
    void SetLongCitationMark(bool on);
    // Names the manuscript that the page compiles, by its file name alone.
    void ShowManuscriptFile(const QString& fileName);

    // "Fußnote": the citation mark of the current reference goes to the clipboard, or its LaTeX
    // citation while the bibliography is written for LaTeX. Nothing while no reference is shown.
    void IconPictureQuellenhinweisClick(bool latexBibliography);
    // The manuscript: chosen, compiled into its citations and appendix, or opened for editing.
    void Button27Click();
    void Button31Click();
    void Label96Click();

    // The page is shown: the style named by the settings is read again and fills the page.
    void StyleSeiteShow();
    // The page is left: an edited style is offered for saving.
    void StyleSeiteExit();
    // The window closes: an edited style is offered for saving as when the page is left. "Nein"
    // drops the edit. Returns false when the user cancelled the name, so nothing was saved and
    // the window stays open; throws ProgramError when the save fails, the edit staying.
    bool OfferToSaveBeforeTheEnd();
    // The session ends and nothing can be asked: an edited style is written to the file of its
    // name, after the check for a change by another program; the edit of a style without a name
    // is dropped. Throws ProgramError when the write fails or is declined, the edit staying.
    void SaveEditedStyleWithoutAsking();

  Q_SIGNALS:
    // The page's close button: the window goes back to its main page.
    void CloseRequested();

  private:
    void BuildOptionControls(QBoxLayout* page);
    void BuildTableMenus();
    void ConnectControls();
    void ConnectManuscriptControls();
    void OptionLangesTMPZitatChange();
    void CompileManuscriptFile(const std::string& path);
    // Only RTF, LyX and TeX manuscripts are compiled or opened; any other is refused with a
    // message.
    bool ManuscriptTypeAccepted(const std::string& path);
    // The progress bar moves and the window repaints while the compile works.
    void ShowCompileProgress(int percent);

    // The grid: rows 1 to 10 and columns 1 to 4 of the shown template.
    QString GridCell(int column, int row) const;
    void SetGridCell(int column, int row, const QString& text);
    int CurrentGridRow() const;
    int ShownTemplate() const;
    // The grid shows this template page of the style (the tabs "Buch" to "Webseite").
    void ShowTemplatePage(int page);

    void TabelleClick();
    void RichtLinieInternSpeichernClick();
    void SetCurrentFieldCell(int column, const QString& text);
    void EditorLeerzeileClick();

    // The option controls from the style's options, and back.
    void ShowStyleOptions();
    void TakeStyleOptions();
    void StyleOptionEdited();

    void ButtonspeichernClick();
    // Asks for the name and saves the style under it; false when the name was cancelled. Throws
    // ProgramError when the style cannot be saved.
    bool SaveStyleAskingItsName();
    void Image18Click();
    void ButtonFelderleerenClick();
    void ButtonAusgabeClick();
    // Runs a command of the page; a file that cannot be read or written, or a refused style name,
    // ends it with its message.
    void RunCommand(const std::function<void()>& command);

    ProgramState& state_;
    Seams& seams_;
    // While the page fills its own controls, their change signals are no edits of the user.
    bool filling_ = false;

    QLabel* LabelNameRichtlinie = nullptr;
    QComboBox* NamensFormat = nullptr;
    QComboBox* Herausgeberformat = nullptr;
    QComboBox* QuellenHinweisTyp = nullptr;
    QLineEdit* NamensTrennzeichen = nullptr;
    QLineEdit* LetztNamensTrennzeichen = nullptr;
    QCheckBox* LetztenNamenUmdrehen = nullptr;
    QLineEdit* etal = nullptr;
    QCheckBox* AnhangAlleAutoren = nullptr;
    QTabWidget* RegisterPtyp = nullptr;
    QTableWidget* Tabelle = nullptr;
    QLabel* LabelVorschau = nullptr;
    QCheckBox* OptionLangesTMPZitat = nullptr;
    QLabel* LabelOriginaldatei = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QMenu* MenuFormat = nullptr;
    QMenu* MenuFelder = nullptr;
};

}  // namespace tq
