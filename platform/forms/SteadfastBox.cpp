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
    Steadfast(QMessageBox& box, const bool& answered) : box_(box), answered_(answered) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &box_ && !box_.isAncestorOf(widget)))
            return false;
        switch (event->type()) {
        case QEvent::Close:
            if (answered_)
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
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat() && sinceLastKey_.hasExpired(quietMs)) {
            acting_ = key.key();
            return true;
        }
        if (key.type() == QEvent::KeyRelease && !key.isAutoRepeat() && key.key() == acting_)
            return true;
        acting_ = 0;
        sinceLastKey_.restart();
        return false;
    }

    QMessageBox& box_;
    const bool& answered_;
    QElapsedTimer sinceLastKey_ = startedTimer();
    int acting_ = 0;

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
