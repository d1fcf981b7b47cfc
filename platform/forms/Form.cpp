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
    modalResult_ = ModalResult::None;
    if (centred_)
        centre();
    shownModal_ = true;
    {
        NestedLoopScope loop;
        exec();
    }
    shownModal_ = false;
    return modalResult_;
}

void Form::showModeless() {
    if (!isVisible()) {
        if (centred_)
            centre();
        show();
    }
    raise();
    activateWindow();
}

void Form::setModalResult(ModalResult result) {
    modalResult_ = result;
    if (result != ModalResult::None && shownModal_)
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
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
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
