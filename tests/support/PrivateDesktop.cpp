#include "tests/support/PrivateDesktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <vector>

namespace privateDesktop {

namespace {

QString whyMissing = QStringLiteral("the private desktop was not started");
std::unique_ptr<QProcess> server;

// A test that crashes must not leave its display behind.
std::unique_ptr<QProcess> childProcess() {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

// The screens of the display, each a screen of X of its own: the first takes the tests' windows; the
// others have the sizes of small laptop screens, for windows that must fit them.
const QStringList kScreens{QStringLiteral("1280x1024x24"), QStringLiteral("1366x768x24"),
                           QStringLiteral("800x600x24")};

QString displayName;
std::vector<std::unique_ptr<QProcess>> windowManagers;

QProcessEnvironment onScreen(int screen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName + u'.' + QString::number(screen));
    return environment;
}

bool windowManagerRunning(int screen) {
    // xdotool reads the current desktop from a property that only a window manager sets
    QProcess probe;
    probe.setProcessEnvironment(onScreen(screen));
    probe.start(QStringLiteral("xdotool"), {QStringLiteral("get_desktop")});
    return probe.waitForFinished(2000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString startServer() {
    server = childProcess();
    // the display number goes to standard output once the server takes connections
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")};
    for (int screen = 0; screen < kScreens.size(); ++screen)
        arguments << QStringLiteral("-screen") << QString::number(screen) << kScreens[screen];
    server->start(QStringLiteral("Xvfb"), arguments);
    QString number;
    const QDeadlineTimer deadline(10000);
    while (!number.endsWith(u'\n') && server->waitForReadyRead(int(deadline.remainingTime())))
        number += QString::fromLatin1(server->readAllStandardOutput());
    number = number.trimmed();
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not start: ") +
               QString::fromLocal8Bit(server->readAllStandardError());
    displayName = u':' + number;
    qputenv("DISPLAY", displayName.toLatin1());
    return {};
}

// openbox manages one screen of X, the one its display name names.
QString startWindowManagers() {
    for (int screen = 0; screen < kScreens.size(); ++screen) {
        std::unique_ptr<QProcess>& manager = windowManagers.emplace_back(childProcess());
        manager->setProcessEnvironment(onScreen(screen));
        manager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        const QDeadlineTimer deadline(10000);
        while (!windowManagerRunning(screen)) {
            if (deadline.hasExpired() || manager->state() == QProcess::NotRunning)
                return QStringLiteral("openbox did not start on screen %1 of the display").arg(screen);
            QThread::msleep(20);
        }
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
        whyMissing = startWindowManagers();
    if (!whyMissing.isEmpty())
        stop();
    return whyMissing;
}

void stop() {
    std::vector<std::unique_ptr<QProcess>> processes = std::move(windowManagers);
    windowManagers.clear();
    processes.push_back(std::move(server));
    for (std::unique_ptr<QProcess>& process : processes) {
        if (!process)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(1000);
    }
    if (whyMissing.isEmpty())
        whyMissing = QStringLiteral("the private desktop has ended");
}

QString missing() {
    return whyMissing;
}

} // namespace privateDesktop
