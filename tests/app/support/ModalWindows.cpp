#include "tests/app/support/ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QList<QPointer<QTimer>>& waitingPolls() {
    static QList<QPointer<QTimer>> polls;
    return polls;
}

// A poll that saw no modal window ends with the test that started it: left running, it would act on
// a later test's window with this test's references, and outlive the application.
class PollsEndWithTheirTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const QPointer<QTimer>& poll : waitingPolls())
            delete poll.data();
        waitingPolls().clear();
    }
};

void endPollsWithTheirTest() {
    static bool listening = false;
    if (!listening) {
        testing::UnitTest::GetInstance()->listeners().Append(new PollsEndWithTheirTest);
        listening = true;
    }
}

} // namespace

void whenModalShown(std::function<void(QWidget*)> inside) {
    endPollsWithTheirTest();
    auto* poll = new QTimer;
    waitingPolls().append(poll);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (inside)
            inside(modal);
        // Ends the showing without asking the window, as a close guard might refuse.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll->start();
}
