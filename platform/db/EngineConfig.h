#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace tz::db {

// One database alias: its driver type and its parameter string KEY:"value";KEY:"value".
struct EngineAlias {
    QString driverType;
    QString params;

    // Value of one entry of the parameter string. Values are not escaped, so a value runs
    // to the first '"' that ends the string or is followed by ';', a keyword and ':"'.
    std::optional<QString> param(const QString& key) const;
};

// The alias the program names (ANSI text), read from the engine's configuration.
std::optional<EngineAlias> findAlias(const QString& aliasName);

// ${XDG_CONFIG_HOME:-$HOME/.config}/talerzan/engine.ini
QString engineConfigPath();

// The engine's configuration file. Aliases are registered under the OEM bytes of their name;
// each group key is the hex form of those bytes, so any byte survives the INI format. Changes wait
// in the process, seen by every EngineConfig in it, until sync(), which writes the whole file anew
// and puts it in place in one step: a failure leaves the file as it was.
class EngineConfig {
public:
    EngineConfig();

    bool contains(const QByteArray& oemName) const;
    std::optional<EngineAlias> alias(const QByteArray& oemName) const;
    void write(const QByteArray& oemName, const EngineAlias& alias);
    void remove(const QByteArray& oemName);

    // Writes pending changes, so that they survive a power cut, and takes in those of other processes;
    // false when the file cannot be written, the changes then still pending.
    bool sync();
    // Drops the changes sync() could not write, as closing the configuration does.
    void dropUnwritten();

private:
    std::optional<QString> writeDraft(const QString& draftPath) const;

    std::unique_ptr<QSettings> m_settings; // only read: QSettings' own writing checks no sync
};

} // namespace tz::db
