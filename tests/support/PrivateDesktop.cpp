#include "tests/support/PrivateDesktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

namespace privateDesktop {

namespace {

QString whyMissing = QStringLiteral("the private desktop was not started");
std::unique_ptr<QProcess> server;
std::unique_ptr<QProcess> windowManager;

// A test that crashes must not leave its display behind.
std::unique_ptr<QProcess> childProcess() {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

bool windowManagerRunning() {
    // xdotool reads the current desktop from a property that only a window manager sets
    QProcess probe;
    probe.start(QStringLiteral("xdotool"), {QStringLiteral("get_desktop")});
    return probe.waitForFinished(2000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString startServer() {
    server = childProcess();
    // the display number goes to standard output once the server takes connections
    server->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QString number;
    const QDeadlineTimer deadline(10000);
    while (!number.endsWith(u'\n') && server->waitForReadyRead(int(deadline.remainingTime())))
        number += QString::fromLatin1(server->readAllStandardOutput());
    number = number.trimmed();
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not start: ") +
               QString::fromLocal8Bit(server->readAllStandardError());
    qputenv("DISPLAY", (u':' + number).toLatin1());
    return {};
}

QString startWindowManager() {
    windowManager = childProcess();
    windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const QDeadlineTimer deadline(10000);
    while (!windowManagerRunning()) {
        if (deadline.hasExpired() || windowManager->state() == QProcess::NotRunning)
            return QStringLiteral("openbox did not start on the display");
        QThread::msleep(20);
    }
    return {};
}

} // namespace

QString start() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return whyMissing = QString::fromLatin1(tool) + QStringLiteral(" is not installed");
    whyMissing = startServer();
    if (whyMissing.isEmpty())
        whyMissing = startWindowManager();
    if (!whyMissing.isEmpty())
        stop();
    return whyMissing;
}

void stop() {
    for (std::unique_ptr<QProcess>* process : {&windowManager, &server}) {
        if (!*process)
            continue;
        (*process)->terminate();
        if (!(*process)->waitForFinished(5000))
            (*process)->kill();
        (*process)->waitForFinished(1000);
        process->reset();
    }
    if (whyMissing.isEmpty())
        whyMissing = QStringLiteral("the private desktop has ended");
}

QString missing() {
    return whyMissing;
}

} // namespace privateDesktop
