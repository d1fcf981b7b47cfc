#include "platform/forms/Fonts.h"

#include <QHash>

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
    font.setBold(bold);
    return font;
}

} // namespace tz::forms
