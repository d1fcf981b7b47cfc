#pragma once

#include <QWidget>
#include <functional>

// Runs `inside` on the next modal window as soon as it is shown, then ends its showing; for commands that
// show a window modally and return only when it is closed.
void whenModalShown(std::function<void(QWidget*)> inside = {});
