#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTableWidget;

namespace tq {

// The citation style page of the main window: the name and format rules of the style, the
// quick preview, and the manuscript to compile with it. The window places it as its page
// "StyleSeite".
class StylePage : public QWidget {
    Q_OBJECT

  public:
    explicit StylePage(QWidget* parent = nullptr);

    // The option for long citation marks, which the start-up restores and the shutdown keeps.
    bool LongCitationMark() const;
    void SetLongCitationMark(bool on);
    // Names the manuscript that the page compiles, by its file name alone.
    void ShowManuscriptFile(const QString& fileName);
    // Reads the citation style of this file into the page; the styles feature completes it.
    void LoadCitationStyle(const std::string& /*path*/) {}

  Q_SIGNALS:
    // The page's close button: the window goes back to its main page.
    void CloseRequested();

  private:
    // The table's menus of text formats and of fields; the style editor wires them.
    void BuildTableMenus();

    QLabel* LabelNameRichtlinie = nullptr;
    QComboBox* NamensFormat = nullptr;
    QComboBox* Herausgeberformat = nullptr;
    QComboBox* QuellenHinweisTyp = nullptr;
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
