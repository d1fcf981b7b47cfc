/*
 * Maps each named colour to a fixed RGB value, all from one switch and returned by value.
 */
#include "platform/forms/Colors.h"

namespace tz::forms {

QColor color(NamedColor name) {
    switch (name) {
    case NamedColor::ButtonFace:
        return {240, 240, 240};
    case NamedColor::Window:
        return {255, 255, 255};
    case NamedColor::DarkShadow3D:
        return {105, 105, 105};
    case NamedColor::Maroon:
        return {128, 0, 0};
    case NamedColor::Navy:
        return {0, 0, 128};
    case NamedColor::Red:
        return {255, 0, 0};
    case NamedColor::Green:
        return {0, 128, 0};
    case NamedColor::Blue:
        return {0, 0, 255};
    case NamedColor::White:
        return {255, 255, 255};
    case NamedColor::Black:
        // Black breaks out to the shared fallback below, which also serves any value outside the
        // enumeration.
        break;
    }
    return {0, 0, 0};
}

} // namespace tz::forms
