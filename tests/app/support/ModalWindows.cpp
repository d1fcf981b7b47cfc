#include "tests/app/support/ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void whenModalShown(std::function<void(QWidget*)> inside) {
    auto* poll = new QTimer;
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
