/*
 * Gives each test a private drive c inside a temporary folder, with the data folder created and
 * the alias registered, and ProgramFixture also starts the program on it. DataFolderFixture points
 * the configuration, the drive map and the current folder at that root, keeping the previous
 * current folder for TearDown. ProgramFixture shuts the program down before the base TearDown
 * restores it.
 */
#include "tests/app/support/ProgramFixture.h"

#include "app/data/DataFolder.h"
#include "app/data/Modul_Danych1.h"
#include "app/shell/ProgramStart.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"
#include "tests/app/support/DataAlias.h"

#include <QDir>

void DataFolderFixture::SetUp() {
    ASSERT_TRUE(root.isValid());
    // Set before registerDataAlias, so the alias is saved in this test's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    QDir().mkpath(driveC());
    tz::os::DriveMap map;
    map.set(u'c', driveC());
    tz::os::setDrives(map);
    m_savedFolder = QDir::currentPath();
    QDir::setCurrent(driveC());
    createDataFolder(dataPath());
    registerDataAlias();
}

void DataFolderFixture::TearDown() {
    QDir::setCurrent(m_savedFolder);
}

QString DataFolderFixture::driveC() const {
    return root.filePath("c");
}

QString DataFolderFixture::dataPath(const QString& name) const {
    const QString folder = root.filePath("c/Talz/Dane_bar");
    return name.isEmpty() ? folder : folder + u'/' + name;
}

void ProgramFixture::SetUp() {
    DataFolderFixture::SetUp();
    // A failed start fails the test, printing the texts of the boxes recorded during it.
    ASSERT_TRUE(startProgram()) << messages.texts().join("\n").toStdString();
}

void ProgramFixture::TearDown() {
    shutDownProgram();
    DataFolderFixture::TearDown();
}

void ProgramFixture::storeSideTableExists(bool exists) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    parameters.edit();
    // The flag is kept in the field Par1 of the parameters row.
    parameters.setFieldValue("Par1", exists);
    parameters.post();
}
