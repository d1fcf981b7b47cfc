#include "platform/forms/SteadfastBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>

namespace tz::forms {

namespace {

class Steadfast : public QObject {
public:
    Steadfast(QMessageBox& box, const bool& answered) : m_box(box), m_answered(answered) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &m_box && !m_box.isAncestorOf(widget)))
            return false;
        switch (event->type()) {
        case QEvent::Close:
            if (m_answered)
                return false;
            event->ignore();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !welcome(*static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    // A key acts only when pressed after a moment without keys: a key held down since before the box
    // appeared (whose repeats may not even look like repeats) or typed ahead of it must be let go first.
    bool welcome(const QKeyEvent& key) {
        constexpr int quietMs = 300;
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat() && m_sinceLastKey.hasExpired(quietMs)) {
            m_acting = key.key();
            return true;
        }
        if (key.type() == QEvent::KeyRelease && !key.isAutoRepeat() && key.key() == m_acting)
            return true;
        m_acting = 0;
        m_sinceLastKey.restart();
        return false;
    }

    QMessageBox& m_box;
    const bool& m_answered;
    QElapsedTimer m_sinceLastKey = startedTimer();
    int m_acting = 0;

    static QElapsedTimer startedTimer() {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }
};

} // namespace

void runUntilAnswered(QMessageBox& box) {
    bool answered = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&answered] { answered = true; });
    Steadfast guard(box, answered);
    qApp->installEventFilter(&guard);
    box.setParent(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // a loop of its own: the nested loop of exec() would end at once after a quit of the application
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    box.hide();
    qApp->removeEventFilter(&guard);
}

} // namespace tz::forms
