#pragma once

#include <QFont>
#include <QString>

namespace tz::forms {

// A font asked for by its desktop name ("MS Sans Serif", "Times New Roman", "Arial") and size in
// points, on the installed look-alike of that face; the screen faces keep their pixel sizes.
QFont namedFont(const QString& name, int pointSize, bool bold = false);

// The installed face that stands in for a desktop font name.
QString lookAlikeFamily(const QString& name);

} // namespace tz::forms
