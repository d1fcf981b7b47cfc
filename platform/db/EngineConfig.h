#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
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
// each group key is the hex form of those bytes, so any byte survives the INI format.
class EngineConfig {
public:
    EngineConfig();

    bool contains(const QByteArray& oemName) const;
    std::optional<EngineAlias> alias(const QByteArray& oemName) const;
    void write(const QByteArray& oemName, const EngineAlias& alias);
    void remove(const QByteArray& oemName);

    // Writes pending changes, so that they survive a power cut, and takes in those of other processes;
    // false when the file cannot be written.
    bool sync();

private:
    QSettings m_settings;
    bool m_changed = false;
};

} // namespace tz::db
