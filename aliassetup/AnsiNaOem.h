#pragma once

#include <QByteArray>
#include <QString>

// The text in the OEM character set, one byte per character of text.
QByteArray AnsiNaOem(const QString& text);
