#pragma once

class QWidget;

namespace tz::forms {

// Every control that a layout of the window places keeps its room while it is hidden, as a control
// at a fixed position does: showing or hiding one never moves another. Composite controls (grids,
// calendars, navigators, combo boxes) arrange their own parts and are left as they are; a control
// that code moves by hand is placed by no layout and is not concerned.
void keepPlacesOfHiddenControls(QWidget& window);

} // namespace tz::forms
