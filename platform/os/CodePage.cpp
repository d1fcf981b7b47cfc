/*
 * Converts between text and two single-byte code pages, building for each page, once, a 256-entry
 * byte-to-code-point table and its reverse from iconv. toAnsi encodes code points through the ANSI
 * reverse map. ansiToOem decodes each ANSI byte and encodes it through the OEM map, and fromOem
 * decodes OEM bytes back to text. Each step maps one unit to one byte or character, with
 * kCodePageSubstitute for whatever a page lacks.
 */
#include "platform/os/CodePage.h"

#include <QHash>
#include <array>
#include <iconv.h>
#include <optional>

namespace tz::os {
namespace {

// Both directions of one single-byte code page, read once from iconv.
class SingleByteCodePage {
public:
    explicit SingleByteCodePage(const char* iconvName) {
        // Little-endian UTF-32 gives exactly four output bytes per decoded byte, assembled into
        // one code point below.
        iconv_t cd = iconv_open("UTF-32LE", iconvName);
        if (cd == reinterpret_cast<iconv_t>(-1))
            return; // every byte stays undefined and converts to the substitute
        for (int byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            unsigned char out[4];
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            // Resets the conversion state so that nothing from the previous byte carries over.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A byte stays undefined when iconv fails or does not fill all four output bytes.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 0)
                continue;
            const char32_t cp = out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24;
            m_toUnicode[byte] = cp;
            // When two bytes decode to the same code point, the later byte replaces the earlier
            // one in the reverse map.
            m_fromUnicode.insert(cp, static_cast<char>(byte));
        }
        iconv_close(cd);
    }

    std::optional<char32_t> decode(unsigned char byte) const { return m_toUnicode[byte]; }

    char encode(char32_t cp) const { return m_fromUnicode.value(cp, kCodePageSubstitute); }

private:
    std::array<std::optional<char32_t>, 256> m_toUnicode{};
    QHash<char32_t, char> m_fromUnicode;
};

const SingleByteCodePage& ansi() {
    // Each table is built on first use only, through a function-local static.
    static const SingleByteCodePage page("WINDOWS-1250");
    return page;
}

const SingleByteCodePage& oem() {
    static const SingleByteCodePage page("CP852");
    return page;
}

} // namespace

QByteArray toAnsi(const QString& text) {
    QByteArray result;
    // toUcs4 joins a surrogate pair into one code point, so a character outside the Basic
    // Multilingual Plane becomes one byte.
    for (char32_t cp : text.toUcs4())
        result += ansi().encode(cp);
    return result;
}

QByteArray ansiToOem(const QByteArray& ansiText) {
    // Starts as all substitutes, so an ANSI byte without a code point stays the substitute and the
    // length matches the input.
    QByteArray result(ansiText.size(), kCodePageSubstitute);
    for (qsizetype i = 0; i < ansiText.size(); ++i) {
        if (const auto cp = ansi().decode(static_cast<unsigned char>(ansiText[i])))
            result[i] = oem().encode(*cp);
    }
    return result;
}

QByteArray toOem(const QString& text) {
    return ansiToOem(toAnsi(text));
}

QString fromOem(const QByteArray& oemText) {
    QString result;
    for (char c : oemText) {
        const auto cp = oem().decode(static_cast<unsigned char>(c));
        // An undefined OEM byte becomes the substitute character.
        const char32_t ch = cp.value_or(char32_t(kCodePageSubstitute));
        result += QString::fromUcs4(&ch, 1);
    }
    return result;
}

} // namespace tz::os
