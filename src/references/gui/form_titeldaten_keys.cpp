/*
 * Routes keyboard and focus events to the title-data form. A KeyPreview hands every key to
 * FormKeyDown before the focused control sees it. A ControlKeys filter on each text input forwards
 * key presses, key releases and focus entry. The form's InputKeyPress, InputKeyUp and
 * InputFocusEnter switches then dispatch by input to the per-field handlers. A further ControlKeys
 * on the suggestion list lets Enter take an entry. DropKeyHandlers deletes the preview and every
 * ControlKeys before the controls go away.
 */
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <vector>

#include "base/run_handler.h"
#include "platform/key_preview.h"
#include "references/gui/form_titeldaten.h"

namespace tq {

namespace {

// Hands the keys of one control to the form: a key press that carries a character (Enter and
// Backspace included) may be consumed, every key released is reported, and so is the focus
// moving into the control from elsewhere in the form.
class ControlKeys : public QObject {
  public:
    // Any of the three may be empty; an empty handler is skipped, and the event then goes on to
    // the control.
    struct Handlers {
        std::function<bool(int key)> keyPress;
        std::function<void(int key)> keyUp;
        std::function<void()> focusEnter;
    };

    // The filter is parented to its control, so it is deleted with it and only filters that one
    // control.
    ControlKeys(QWidget* control, Handlers handlers)
        : QObject(control), handlers_(std::move(handlers)) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only events of the control it is installed on are handled.
        if (watched != parent()) {
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Returning true stops the event before the line edit inserts the character. Keys
                // without a printable character, such as arrows, never reach keyPress.
                return CarriesCharacter(*key) && handlers_.keyPress &&
                       handlers_.keyPress(key->key());
            }
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // A held key repeats its character, but it is released once.
                if (!key->isAutoRepeat() && handlers_.keyUp) {
                    handlers_.keyUp(key->key());
                }
                // Releases are only reported, never consumed.
                return false;
            }
            case QEvent::FocusIn:
                // Coming back from another window is no move inside the form.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                    handlers_.focusEnter) {
                    handlers_.focusEnter();
                }
                return false;
            default:
                return false;
        }
    }

  private:
    static bool CarriesCharacter(const QKeyEvent& key) {
        switch (key.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Backspace:
                return true;
            default:
                // Tab, for example, carries non-printable text, so it is not passed on and keeps
                // moving the focus.
                return !key.text().isEmpty() && key.text().front().isPrint();
        }
    }

    Handlers handlers_;
};

}  // namespace

void TFormTiteldaten::ConnectKeys() {
    keyPreview_ = new KeyPreview(
        this, Handled(seams_, [this](int key, Qt::KeyboardModifiers) { return FormKeyDown(key); }));
    for (int input = 0; input < kTitleInputCount; ++input) {
        // The type's slot is null, so the combo box gets no ControlKeys.
        if (QLineEdit* edit = inputs_[input]) {
            const auto which = static_cast<TitleInput>(input);
            // The pointer is not kept: the edit owns the filter, and DropKeyHandlers finds it
            // again through findChildren.
            new ControlKeys(
                edit,
                {Handled(seams_, [this, which](int key) { return InputKeyPress(which, key); }),
                 Handled(seams_, [this, which](int key) { InputKeyUp(which, key); }),
                 Handled(seams_, [this, which] { InputFocusEnter(which); })});
        }
    }
    // Enter in the list takes the selected entry, as a click does.
    new ControlKeys(ListeVorschlagNamen,
                    {Handled(seams_,
                             [this](int key) {
                                 if (key != Qt::Key_Return && key != Qt::Key_Enter) {
                                     return false;
                                 }
                                 ListeVorschlagNamenClick();
                                 return true;
                             }),
                     nullptr, nullptr});
    connect(ListeVorschlagNamen, &QListWidget::itemClicked, this,
            Handled(seams_, [this] { ListeVorschlagNamenClick(); }));
}

void TFormTiteldaten::DropKeyHandlers() {
    // The preview goes first, so no key reaches FormKeyDown while the controls are being torn
    // down.
    delete keyPreview_;
    keyPreview_ = nullptr;
    std::vector<QObject*> handlers;
    // findChildren searches recursively, so it finds filters under the inputs and under the list
    // nested in the suggestion panel.
    for (QObject* object : findChildren<QObject*>()) {
        if (dynamic_cast<ControlKeys*>(object) != nullptr) {
            handlers.push_back(object);
        }
    }
    // A handler has no children, so deleting one leaves the others in the list.
    for (QObject* handler : handlers) {
        delete handler;
    }
}

bool TFormTiteldaten::FormKeyDown(int key) {
    // Escape closes the form from any control, because the preview sees it first.
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // In the list itself the keys move its selection.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && SuggestionPanelShown() &&
        focusWidget() != ListeVorschlagNamen) {
        // The first arrow only moves the focus; the selection already set by ShowNameSuggestions
        // stays, so Enter in the list then takes it.
        ListeVorschlagNamen->setFocus();
        return true;
    }
    return false;
}

bool TFormTiteldaten::InputKeyPress(TitleInput input, int key) {
    switch (input) {
        case kInputAutor:
            return EingabeAutorKeyPress(key);
        case kInputHerausgeber:
            return EingabeHerausgeberKeyPress(key);
        case kInputZeitschrift:
            return EingabeZeitschriftKeyPress(key);
        case kInputVerlag:
            return EingabeVerlagKeyPress(key);
        case kInputOrt:
            return EingabeOrtKeyPress(key);
        // Date and pages only re-infer the type and never consume the key. Because the filter runs
        // before the edit inserts the character, the type is inferred from the text before this
        // keystroke.
        case kInputDatum:
            EingabeDatumKeyPress();
            return false;
        case kInputSeiten:
            EingabeSeitenKeyPress();
            return false;
        default:
            return false;
    }
}

// Only the five inputs with suggestions react to a release.
void TFormTiteldaten::InputKeyUp(TitleInput input, int key) {
    switch (input) {
        case kInputAutor:
            EingabeAutorKeyUp(key);
            break;
        case kInputHerausgeber:
            EingabeHerausgeberKeyUp(key);
            break;
        case kInputZeitschrift:
            EingabeZeitschriftKeyUp(key);
            break;
        case kInputVerlag:
            EingabeVerlagKeyUp(key);
            break;
        case kInputOrt:
            EingabeOrtKeyUp(key);
            break;
        default:
            break;
    }
}

void TFormTiteldaten::InputFocusEnter(TitleInput input) {
    switch (input) {
        case kInputAutor:
            EingabeAutorEnter();
            break;
        // Entering any of these inputs hides a panel left open for another input. Inputs not
        // listed here leave it as it is.
        case kInputTitel:
        case kInputUntertitel:
        case kInputJahr:
        case kInputDatum:
        case kInputZeitschrift:
        case kInputHerausgeber:
        case kInputSammelband:
        case kInputVerlag:
            EingabeTitelEnter();
            break;
        case kInputOrt:
            EingabeOrtEnter();
            break;
        default:
            break;
    }
}

}  // namespace tq
