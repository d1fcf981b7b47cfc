#pragma once

#include "platform/forms/Event.h"
#include "platform/os/ShowableError.h"

#include <QDialog>

class QAbstractButton;

namespace tz::forms {

enum class ModalResult { None, Ok, Cancel, Yes, No };

// Raised when a window cannot be shown the way it was asked to.
class FormError : public tz::os::ShowableError {
public:
    using ShowableError::ShowableError;
};

// The base of every window: shown modal or modeless, centred on the screen at each showing,
// Esc presses its cancel button, closing ends a modal showing and hides a modeless one. A hidden
// control keeps its place (KeptPlaces.h). What was typed into its controls reaches the fields when it
// hides.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Blocks until the window closes; refused while the window is already visible modeless.
    ModalResult showModal();
    // Shows the window, or brings it to the front when it is already shown.
    void showModeless();

    ModalResult modalResult() const { return m_modalResult; }
    // A result other than None ends a modal showing, like a button carrying that result.
    void setModalResult(ModalResult result);
    bool isShownModal() const { return m_shownModal; }

    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    void setCentred(bool centred) { m_centred = centred; }

    // Runs on every close request; clearing the flag refuses the close.
    Event<QObject*, bool&> onCloseQuery;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void centre();

    ModalResult m_modalResult = ModalResult::None;
    QAbstractButton* m_cancelButton = nullptr;
    bool m_centred = true;
    bool m_shownModal = false;
};

} // namespace tz::forms
