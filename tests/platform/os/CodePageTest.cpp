/*
 * Checks conversion between Qt strings and the Windows-1250 and CP852 single-byte code pages. The
 * eighteen Polish letters must map to fixed byte tables in each page, ASCII must pass through
 * unchanged, a character a page lacks must become exactly one '?', and each of the 256 CP852 bytes
 * must decode to a distinct character.
 */
#include "platform/os/CodePage.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tz::os;

namespace {

const QString kPolishLetters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

// Builds a byte array from unsigned values, so that literals above 0x7F need no cast where they
// are used.
QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray result;
    for (unsigned char b : list)
        result += static_cast<char>(b);
    return result;
}

// Holds one byte per letter of kPolishLetters, in the same order, and kPolishOem below follows the
// same order.
const QByteArray kPolishAnsi = bytes({0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF, 0xA5, 0xC6, 0xCA,
                                      0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF});
const QByteArray kPolishOem = bytes({0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE, 0xA4, 0x8F, 0xA8,
                                     0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD});

} // namespace

TEST(CodePage, PolishLettersTakeTheirWindowsCodes) {
    EXPECT_EQ(toAnsi(kPolishLetters), kPolishAnsi);
    EXPECT_EQ(ansiToOem(kPolishAnsi), kPolishOem);
    EXPECT_EQ(toOem(kPolishLetters), kPolishOem);
    EXPECT_EQ(fromOem(kPolishOem), kPolishLetters);
}

TEST(CodePage, AsciiStaysAsItIs) {
    QByteArray ascii;
    for (int c = 0; c < 128; ++c)
        ascii += static_cast<char>(c);
    EXPECT_EQ(ansiToOem(ascii), ascii);
    EXPECT_EQ(toAnsi(QString::fromLatin1(ascii)), ascii);
    EXPECT_EQ(fromOem(ascii), QString::fromLatin1(ascii));
}

TEST(CodePage, MissingCharactersKeepTheLength) {
    // Euro sign: in Windows-1250, not in CP852. 0x81: undefined in Windows-1250.
    EXPECT_EQ(ansiToOem(bytes({'a', 0x80, 0x81, 'b'})), QByteArray("a??b"));
    // One substitute per character, a character outside the BMP included.
    EXPECT_EQ(toAnsi(QStringLiteral("x中😀y")), QByteArray("x??y"));
    // Each character is converted on its own, so a missing one does not shift the bytes that
    // follow it.
    EXPECT_EQ(toOem(QStringLiteral("€ł")), bytes({'?', 0x88}));
}

TEST(CodePage, EveryOemByteReadsAsItsOwnCharacter) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromOem(all);
    ASSERT_EQ(text.size(), 256);
    // A set of 256 entries means that no two bytes decode to the same character.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
}
