#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace tz::forms {
class RadioGroup;
}

// User input on the real windows, timed from the input event until the event queue is empty.
namespace bench {

// Runs every event there is, paints included, until none is left.
void drain();
// Seconds from `input` until the queue is empty again.
double timed(const std::function<void()>& input);
void click(QWidget* widget);
void clickItem(tz::forms::RadioGroup* group, int index);
void press(QWidget* widget, int key);
// Runs `command`, which shows a window modally, with `inside` run while that window is shown.
void whileShown(const std::function<void()>& command, const std::function<void()>& inside);
// Peak resident memory of the process so far, in megabytes.
double peakMegabytes();

} // namespace bench
