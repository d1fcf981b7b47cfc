#pragma once

#include "platform/forms/Messages.h"
#include "tests/support/FaultLoop.h"
#include "tests/support/FixedToday.h"

#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

// The program under disk faults, for the loops of FaultLoop.h: a tree of drives (c with the data
// folder, d, the diskette a, the configuration with the alias) that is the fault folder as a whole.
// The parent makes the state every run starts from once and puts it back before each run; the run
// is the test once more as a child, which starts the program on the tree.
class FaultTree {
public:
    FaultTree();
    const QString& path() const { return m_path; }
    QString host(const QString& relative) const;
    QString dataPath(const QString& name = QString()) const;
    // Points this process's drives, configuration and current folder at the tree.
    static void use(const QString& treePath);
    // The tree as it is now is what every run starts from.
    void saveStart();
    void putStartBack() const;

private:
    QTemporaryDir m_root;
    QString m_path;
    QString m_start;
};

// A test of the program under disk faults on a day of its own. The parent makes the start on the
// tree and runs the loops; a faulted run, the test as a child, skips the start and only acts.
class FaultedProgramTest : public ::testing::Test {
protected:
    explicit FaultedProgramTest(const QDate& today) : m_today(today) {}
    void SetUp() override;
    // The state every run starts from, ending with tree.saveStart().
    virtual void makeStart() = 0;
    void runLoop(FaultedOperation operation);

    const FixedToday m_today;
    FaultTree tree;
};

// An operation of the loops that the test runs as a child on the tree, from the start put back
// before each run: a failing disk once and for good, and a full disk, which stays full, at each call
// of every kind (a spread of them where a kind has many).
FaultedOperation programOperation(const QString& name, const FaultTree& tree,
                                  std::function<FaultOutcome(const FaultedRun&)> check);

// The child's side: the program started on the tree of the faults, `action` run with the faults
// armed, the idle work after it included, and every box reported to the parent. Questions are
// answered Yes.
void runFaultedAction(const std::function<void()>& action);

struct ToldBox {
    tz::forms::BoxKind kind;
    QString text;
};

// The boxes a faulted run reported, in order.
QList<ToldBox> toldBoxes(const FaultedRun& run);
bool wasShown(const QList<ToldBox>& boxes, const QString& text);

// Every box is Polish: no English words of the system or SQLite, and a cause named is the cause of
// the fault injected.
void expectCausesInPolish(const FaultedRun& run, const QList<ToldBox>& boxes);
// A box that reports success is the last one.
void expectNothingAfter(const QList<ToldBox>& boxes, const QString& success);

// A table file as the next program to open it finds it: a journal left beside it played back.
struct RecoveredTable {
    bool readable = false;
    QString integrity; // "ok" for a sound file
    QList<QVariantMap> rows;
};
RecoveredTable recoveredTable(const QString& file);

// The content of every file of a folder but the working ones: a table's rows as they are once a
// journal left beside it is played back, marked whole or damaged; another file's bytes.
QMap<QString, QString> contentOf(const QString& folder);
// Files whose content differs between two folders' contents, a file only in one included.
QStringList differingFiles(const QMap<QString, QString>& left, const QMap<QString, QString>& right);
// Temporary copies left in a folder (a journal is the engine's to play back).
QStringList workingFiles(const QString& folder);

// The program starts on the tree as the run left it, and shuts down again.
void expectNextStartOpens(const QString& treePath);
