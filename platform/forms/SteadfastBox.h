#pragma once

class QMessageBox;

namespace tz::forms {

// Shows a box that no window owns and returns once one of its buttons has been pressed, and only
// then: a close request, a quit of the application (pending or done) and a key that repeats because
// it was held down before the box appeared leave it on screen.
void runUntilAnswered(QMessageBox& box);

} // namespace tz::forms
