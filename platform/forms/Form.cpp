#include "platform/forms/Form.h"

#include "platform/forms/FormTexts.h"
#include "platform/forms/KeptPlaces.h"
#include "platform/forms/Messages.h"
#include "platform/forms/PendingInput.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace tz::forms {

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

ModalResult Form::showModal() {
    if (isVisible())
        throw FormError(formText(FormText::VisibleWindowModal));
    m_modalResult = ModalResult::None;
    if (m_centred)
        centre();
    m_shownModal = true;
    {
        NestedLoopScope loop;
        exec();
    }
    m_shownModal = false;
    return m_modalResult;
}

void Form::showModeless() {
    if (!isVisible()) {
        if (m_centred)
            centre();
        show();
    }
    raise();
    activateWindow();
}

void Form::setModalResult(ModalResult result) {
    m_modalResult = result;
    if (result != ModalResult::None && m_shownModal)
        close();
}

void Form::centre() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!testAttribute(Qt::WA_Resized)) // a window given its size keeps it
        adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// Polishing comes before the first layout of the window, when every control of its design exists.
bool Form::event(QEvent* event) {
    if (event->type() == QEvent::Polish)
        keepPlacesOfHiddenControls(*this);
    return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisible())
            m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    if (!onCloseQuery(this, canClose) || !canClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    writePendingInput(this);
    QDialog::hideEvent(event);
}

} // namespace tz::forms
