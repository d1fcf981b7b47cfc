#pragma once

#include <QColor>

namespace tz::forms {

// The colours windows name: the system colours of the classic desktop and a few fixed ones.
enum class NamedColor { ButtonFace, Window, DarkShadow3D, Maroon, Navy, Red, Green, Blue, White, Black };

QColor color(NamedColor name);

} // namespace tz::forms
