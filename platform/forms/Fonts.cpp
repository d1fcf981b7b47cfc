#include "platform/forms/Fonts.h"

#include <QHash>
#include <QStringList>

namespace tz::forms {

QString lookAlikeFamily(const QString& name) {
    // Liberation faces share the metrics of the faces they replace; DejaVu covers the rest.
    static const QHash<QString, QString> faces{
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(name.toLower(), QStringLiteral("DejaVu Sans"));
}

QFont namedFont(const QString& name, int pointSize, bool bold) {
    QFont font(lookAlikeFamily(name), pointSize);
    // The desktop's screen faces come in whole pixels at 96 dots per inch, the fraction dropped
    // (8 points are 10 pixels): their texts are narrower than an outline face at the same size, and
    // the designs' column widths count on that.
    static const QStringList screenFaces{QStringLiteral("ms sans serif"), QStringLiteral("small fonts")};
    if (screenFaces.contains(name.toLower()))
        font.setPixelSize(pointSize * 96 / 72);
    font.setBold(bold);
    return font;
}

} // namespace tz::forms
