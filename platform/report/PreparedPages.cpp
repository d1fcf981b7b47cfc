/*
 * Packs each page's drawing steps into a byte string and unpacks it on demand. Every number is
 * written as a variable-length integer of 7-bit groups. Coordinates become indices into a shared
 * table of distinct doubles, and fonts become indices into a shared font list; both tables only
 * grow. Each step is a head byte holding its kind, its alignment and flags for the fields present,
 * followed by a font reference and the present fields in a fixed order, and Reader reads them back
 * in that same order.
 */
#include "platform/report/PreparedPages.h"

#include "platform/report/ReportTexts.h"

#include <bit>
#include <stdexcept>

namespace tz::report {
namespace {

// Bits 0-1 hold the kind and bits 2-3 the alignment, so the flags start at bit 4.
enum Flag : quint8 { HasRect = 1 << 4, HasLine = 1 << 5, HasClip = 1 << 6, HasText = 1 << 7 };

void putNumber(QByteArray& out, quint32 n) {
    // The low seven bits go first, and a set top bit means more bytes follow: 300 is written as
    // 0xAC 0x02.
    while (n >= 0x80) {
        out.append(char((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out.append(char(n));
}

bool isZero(const QRectF& r) {
    return r.x() == 0 && r.y() == 0 && r.width() == 0 && r.height() == 0;
}

bool isZero(const QLineF& l) {
    return l.x1() == 0 && l.y1() == 0 && l.x2() == 0 && l.y2() == 0;
}

class Reader {
public:
    Reader(const QByteArray& bytes, const std::vector<double>& values) : m_bytes(bytes), m_values(values) {}
    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint8 byte() { return quint8(m_bytes[m_at++]); }
    quint32 number() {
        quint32 n = 0;
        for (int shift = 0;; shift += 7) {
            const quint8 b = byte();
            n |= quint32(b & 0x7f) << shift;
            if (!(b & 0x80))
                return n;
        }
    }
    double value() { return m_values[number()]; }
    QRectF rect() {
        const double x = value(), y = value(), w = value(), h = value();
        return QRectF(x, y, w, h);
    }
    QString text() {
        const int length = int(number());
        const QString t = QString::fromUtf8(m_bytes.constData() + m_at, length);
        m_at += length;
        return t;
    }

private:
    const QByteArray& m_bytes;
    const std::vector<double>& m_values;
    qsizetype m_at = 0;
};

} // namespace

quint32 PreparedPages::valueNumber(double value) {
    // Values are keyed by bit pattern, so 0.0 and -0.0 get separate entries and each value reads
    // back bit for bit.
    const auto bits = std::bit_cast<quint64>(value);
    const auto found = m_valueNumbers.constFind(bits);
    if (found != m_valueNumbers.cend())
        return *found;
    const auto n = quint32(m_values.size());
    m_values.push_back(value);
    m_valueNumbers.insert(bits, n);
    return n;
}

quint32 PreparedPages::fontNumber(const ReportFont& font) {
    // The search runs from the most recently added font backwards.
    for (std::size_t i = m_fonts.size(); i-- > 0;)
        if (m_fonts[i] == font)
            return quint32(i);
    m_fonts.push_back(font);
    return quint32(m_fonts.size() - 1);
}

void PreparedPages::putRect(QByteArray& out, const QRectF& rect) {
    for (const double v : {rect.x(), rect.y(), rect.width(), rect.height()})
        putNumber(out, valueNumber(v));
}

void PreparedPages::push_back(const PreparedPage& page) {
    QByteArray& out = m_scratch;
    out.clear();
    // No font index equals quint32(-1), so the first step always writes its font.
    quint32 font = quint32(-1);
    for (const PageOp& op : page.ops) {
        quint8 head = quint8(op.kind) | quint8(quint8(op.alignment) << 2);
        if (!isZero(op.rect))
            head |= HasRect;
        if (!isZero(op.line))
            head |= HasLine;
        if (!isZero(op.clip))
            head |= HasClip;
        if (!op.text.isNull())
            head |= HasText;
        out.append(char(head));
        // the font of the step before is the usual case: one byte says so
        const quint32 own = fontNumber(op.font);
        // 0 keeps the previous step's font, and any other n stands for font n - 1.
        putNumber(out, own == font ? 0 : own + 1);
        font = own;
        if (head & HasRect)
            putRect(out, op.rect);
        if (head & HasLine)
            for (const double v : {op.line.x1(), op.line.y1(), op.line.x2(), op.line.y2()})
                putNumber(out, valueNumber(v));
        if (head & HasClip)
            putRect(out, op.clip);
        if (head & HasText) {
            const QByteArray text = op.text.toUtf8();
            putNumber(out, quint32(text.size()));
            out.append(text);
        }
    }
    // The scratch buffer is reused from page to page, while each page stores its own copy of the
    // bytes.
    m_pages.emplace_back(out.constData(), out.size());
}

PreparedPage PreparedPages::operator[](int index) const {
    PreparedPage page;
    Reader in(m_pages[std::size_t(index)], m_values);
    quint32 font = 0;
    // A page is decoded anew on every call, so indexing or iterating costs a full unpack each
    // time.
    while (!in.atEnd()) {
        PageOp op;
        const quint8 head = in.byte();
        op.kind = PageOp::Kind(head & 3);
        op.alignment = Alignment((head >> 2) & 3);
        // The encoder always gives the first step a font, so the starting value of 0 is replaced
        // before it is used.
        if (const quint32 change = in.number())
            font = change - 1;
        op.font = m_fonts[font];
        if (head & HasRect)
            op.rect = in.rect();
        if (head & HasLine) {
            const double x1 = in.value(), y1 = in.value(), x2 = in.value(), y2 = in.value();
            op.line = QLineF(x1, y1, x2, y2);
        }
        if (head & HasClip)
            op.clip = in.rect();
        if (head & HasText)
            op.text = in.text();
        page.ops.push_back(std::move(op));
    }
    return page;
}

PreparedPage PreparedPages::at(int index) const {
    if (index < 0 || index >= size())
        throw std::out_of_range(reportText(ReportText::NoSuchPage).arg(index).toStdString());
    return (*this)[index];
}

} // namespace tz::report
