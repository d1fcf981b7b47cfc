#pragma once

class QWidget;

namespace tz::forms {

// Clears the caption that the window manager shows for a window whose title is empty: Qt puts the
// application's name there instead. Call it once the window is shown; without X nothing is needed.
void showEmptyCaption(QWidget& window);

} // namespace tz::forms
