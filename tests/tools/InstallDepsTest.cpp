// The set-up script runs against stand-ins of dpkg-query, id, apt-get and sudo on a PATH that
// holds nothing else, so every case is tried whatever the machine has installed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Machine {
    bool root = false;
    bool hasSudo = false;
    bool installFails = false;
    QStringList missing; // every other package counts as installed
};

// stdout is sent to the log file, so errors holds only what the script wrote to stderr.
struct Outcome {
    int exitCode;
    QString errors;
    QStringList log; // the script's own lines and the stand-ins' calls, in the order they came
};

void writeScript(const QString& path, const QString& body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/bash\n" + body).toUtf8());
    file.close();
    // The execute bit lets the script under test run the file as a command.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

Outcome runInstallDeps(const Machine& machine) {
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    const QString log = dir.filePath("log");
    QDir().mkpath(bin);
    // Only bash and grep are real, linked in from the test machine; any other command the script
    // calls is not found on this PATH.
    for (const char* tool : {"bash", "grep"})
        QFile::link(QStandardPaths::findExecutable(tool), bin + "/" + tool);
    writeScript(bin + "/id", machine.root ? "echo 0\n" : "echo 1000\n");
    QString absent;
    for (const QString& p : machine.missing)
        absent += " " + p;
    // dpkg-query exits 1 when its last argument is one of the missing packages and otherwise
    // prints the installed status; with missing {"xauth"} the loop reads "for p in xauth".
    writeScript(bin + "/dpkg-query", "for p in" + absent +
                                         "; do [ \"${@: -1}\" = \"$p\" ] && exit 1; done\n"
                                         "echo -n 'install ok installed'\n");
    // apt-get writes its subcommand to $LOG before its output, so the log keeps the order of
    // calls. update prints one Hit line and exits 0; install either fails early or prints a
    // download, unpack and setup line.
    writeScript(
        bin + "/apt-get",
        "echo \"[apt-get $1]\" >> \"$LOG\"\n"
        "[ \"$1\" = update ] && { echo 'Hit:1 http://deb.example bookworm InRelease'; exit 0; }\n" +
            QString(machine.installFails ? "echo 'E: Unable to locate package xauth'; exit 100\n" : "") +
            "echo 'Get:1 http://deb.example bookworm/main amd64 xauth 1.1 [35 kB]'\n"
            "echo 'Unpacking xauth (1:1.1.2-1) ...'\n"
            "echo 'Setting up xauth (1:1.1.2-1) ...'\n");
    if (machine.hasSudo)
        writeScript(bin + "/sudo", "echo '[sudo]' >> \"$LOG\"; exec \"$@\"\n");

    QProcess script;
    // A fresh environment holds only PATH and LOG, so nothing from the test machine's environment
    // reaches the script.
    QProcessEnvironment env;
    env.insert("PATH", bin);
    env.insert("LOG", log);
    script.setProcessEnvironment(env);
    script.setStandardOutputFile(log, QIODevice::Append);
    script.start(QStandardPaths::findExecutable("bash"),
                 {qEnvironmentVariable("TALERZAN_SOURCE") + "/scripts/install-deps"});
    EXPECT_TRUE(script.waitForFinished(30000));
    QFile written(log);
    written.open(QIODevice::ReadOnly);
    // Empty lines are dropped, so a run that wrote nothing gives an empty list.
    return {script.exitCode(), QString::fromUtf8(script.readAllStandardError()),
            QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts)};
}

TEST(InstallDeps, SaysWhatItDoesBeforeAndWhileAptGetWorks) {
    Machine machine;
    machine.root = true;
    machine.missing = {"xauth"};
    const Outcome run = runInstallDeps(machine);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList expected{
        "install-deps: missing xauth",
        "install-deps: reading the package lists (apt-get update)",
        "[apt-get update]",
        "install-deps: up to date http://deb.example bookworm InRelease",
        "install-deps: installing 1 packages with their dependencies (apt-get install)",
        "[apt-get install]",
        "install-deps: downloading http://deb.example bookworm/main amd64 xauth 1.1 [35 kB]",
        "install-deps: unpacking xauth (1:1.1.2-1) ...",
        "install-deps: setting up xauth (1:1.1.2-1) ...",
        "install-deps: done"};
    EXPECT_EQ(run.log, expected);
}

TEST(InstallDeps, AUserWithoutRootOrSudoIsToldInOneSentenceWhatToInstall) {
    Machine machine;
    machine.missing = {"g++", "xauth"};
    const Outcome run = runInstallDeps(machine);
    EXPECT_EQ(run.exitCode, 1);
    // After trimming there is no newline left, so the whole message is one line.
    EXPECT_EQ(run.errors.trimmed().count('\n'), 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("apt-get install g++ xauth")) << run.errors.toStdString();
    // Bash reports a command missing from the PATH with "not found", so its absence means the
    // script did not try a command it lacks.
    EXPECT_FALSE(run.errors.contains("not found")) << run.errors.toStdString();
    // An empty log means neither apt-get nor sudo ran and the script printed nothing to stdout.
    EXPECT_TRUE(run.log.isEmpty()) << run.log.join('\n').toStdString();
}

TEST(InstallDeps, AUserWithSudoInstallsThroughItAndAFailedInstallIsNoSuccess) {
    Machine machine;
    machine.hasSudo = true;
    machine.installFails = true;
    machine.missing = {"xauth"};
    const Outcome run = runInstallDeps(machine);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("install-deps: E: Unable to locate package xauth"))
        << run.errors.toStdString();
    EXPECT_TRUE(run.log.contains("[sudo]"));
    EXPECT_FALSE(run.log.contains("install-deps: done"));
}

TEST(InstallDeps, IsSilentWhenEverythingIsInstalled) {
    Machine machine;
    const Outcome run = runInstallDeps(machine);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty());
    EXPECT_TRUE(run.log.isEmpty());
}

} // namespace
