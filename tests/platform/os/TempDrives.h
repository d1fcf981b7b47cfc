#pragma once

#include "platform/os/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A throw-away tree whose folders stand for drives: the fixture maps them, keeps the current
// folder and puts both back when the test ends.
class TempDrives : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        savedFolder = QDir::currentPath();
    }

    void TearDown() override {
        QDir::setCurrent(savedFolder);
        tz::os::setDrives(tz::os::defaultDriveMap());
    }

    QString host(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }

    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(host(relative))); }

    void makeFile(const QString& relative, const QByteArray& bytes = {}) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(host(relative)).path()));
        QFile file(host(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Maps each letter to a folder of the tree, creating the folder.
    void mapDrives(std::initializer_list<std::pair<char, QString>> letters) {
        tz::os::DriveMap map;
        for (const auto& [letter, folder] : letters) {
            makeFolder(folder);
            map.set(QLatin1Char(letter), host(folder));
        }
        tz::os::setDrives(map);
    }

    QTemporaryDir root;
    QString savedFolder;
};
