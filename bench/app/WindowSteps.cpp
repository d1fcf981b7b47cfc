/*
 * Drives the real windows with test input and measures how long the event queue takes to empty
 * afterwards, along with the process's peak memory.
 */
#include "WindowSteps.h"

#include "platform/forms/RadioGroup.h"
#include "tests/app/support/ModalWindows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <sys/resource.h>

namespace bench {

// Runs at most 100 rounds, stopping early once a round processes no event.
void drain() {
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            return;
    }
}

double timed(const std::function<void()>& input) {
    // Drained first, so earlier events are not counted.
    drain();
    QElapsedTimer clock;
    clock.start();
    input();
    drain();
    return clock.nsecsElapsed() / 1e9;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickItem(tz::forms::RadioGroup* group, int index) {
    QRadioButton* radio = group->findChildren<QRadioButton*>().value(index);
    // Clicks 8 pixels in from the radio button's left edge, at half its height.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

void press(QWidget* widget, int key) {
    widget->setFocus();
    QTest::keyClick(widget, static_cast<Qt::Key>(key));
}

void whileShown(const std::function<void()>& command, const std::function<void()>& inside) {
    // Registered before command runs, because command does not return until the modal window
    // closes.
    whenModalShown([inside](QWidget*) {
        drain();
        inside();
    });
    command();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is taken as kilobytes, so dividing by 1024 gives megabytes.
    return usage.ru_maxrss / 1024.0;
}

} // namespace bench
