#include "platform/forms/Form.h"

#include "platform/forms/FormTexts.h"
#include "platform/forms/KeptPlaces.h"
#include "platform/forms/Messages.h"
#include "platform/forms/PendingInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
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

namespace {

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The window manager's frame is known only once a window has been shown: until then the frame of
// a window already on the screen stands in for it, as the manager decorates them alike.
QMargins expectedFrameMargins(const QWidget& window) {
    if (window.frameGeometry() != window.geometry())
        return frameMarginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible() && other->frameGeometry() != other->geometry())
            return frameMarginsOf(*other);
    return {};
}

} // namespace

// A window larger than the screen's free area is shrunk as far as its minimum size allows and put
// with its top-left inside the area, so that its title bar stays there to move it by.
void Form::centre() {
    QScreen* screen = this->screen();
    if (!screen)
        return;
    if (!testAttribute(Qt::WA_Resized)) // a window given its size keeps it
        adjustSize();
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrameMargins(*this);
    const QSize fitting =
        size().boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSize()).expandedTo(minimumSizeHint());
    if (fitting != size())
        resize(fitting);
    const QSize outer = fitting.grownBy(frame);
    move(area.x() + qMax(0, (area.width() - outer.width()) / 2),
         area.y() + qMax(0, (area.height() - outer.height()) / 2));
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
