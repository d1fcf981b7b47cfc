#pragma once

#include <QByteArray>
#include <QString>

// Single-byte code pages of Polish Windows: ANSI is Windows-1250, OEM is CP852.
// A character that the target code page lacks becomes kCodePageSubstitute, so every
// conversion keeps one byte per character and texts keep their length.
namespace tz::os {

inline constexpr char kCodePageSubstitute = '?';

// One ANSI byte per character (code point) of text.
QByteArray toAnsi(const QString& text);

// ANSI bytes to OEM bytes, byte for byte, as the Windows ANSI-to-OEM call does.
QByteArray ansiToOem(const QByteArray& ansi);

// toAnsi followed by ansiToOem.
QByteArray toOem(const QString& text);

// OEM bytes back to text; CP852 defines all 256 bytes, so this loses nothing.
QString fromOem(const QByteArray& oem);

} // namespace tz::os
