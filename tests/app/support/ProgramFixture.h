#pragma once

#include "platform/forms/MessageLog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A drive c of its own with an empty data folder c:\Talz\Dane_bar, the alias dane_bar pointing at it
// and c:\ as the current folder. Every box is recorded in `messages`.
class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Host path of a file or folder under the data folder.
    QString dataPath(const QString& name = QString()) const;
    QString driveC() const;

    QTemporaryDir root;
    tz::forms::MessageLog messages;

private:
    QString m_savedFolder;
};

// The program started on that data folder; ended again after each test.
class ProgramFixture : public DataFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores in the parameters row whether the side table exists, as building or dropping it does.
    static void storeSideTableExists(bool exists);
};
