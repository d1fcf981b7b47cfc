#include "tests/support/DesktopGestures.h"

#include "platform/forms/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the program has taken in from the server so far. The server turns the tool's fake input into
// events on its own time, after the tool has ended, so each gesture waits for its events to arrive.
class Arrivals : public QObject {
public:
    Arrivals() { qApp->installEventFilter(this); }

    int clicks = 0; // button releases
    int keys = 0;   // releases of keys other than modifiers

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // the server's events come to a window first, once each
        if (!target->isWindowType())
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            ++clicks;
        else if (event->type() == QEvent::KeyRelease && !isModifier(static_cast<QKeyEvent*>(event)->key()))
            ++keys;
        return false;
    }

private:
    static bool isModifier(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
               key == Qt::Key_AltGr;
    }
};

Arrivals& arrivals() {
    static Arrivals* arrivals = new Arrivals;
    return *arrivals;
}

void runXdotool(const QStringList& arguments, int clicks, int keys) {
    Arrivals& arrived = arrivals();
    const int clicksDone = arrived.clicks + clicks;
    const int keysDone = arrived.keys + keys;
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // the program keeps handling what the server sends while the tool works
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000))
        << arguments.join(u' ').toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << arguments.join(u' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return arrived.clicks >= clicksDone && arrived.keys >= keysDone; }, 10000))
        << "the server did not deliver the events of " << arguments.join(u' ').toStdString();
    QApplication::processEvents();
}

} // namespace

void showOnDesktop(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
}

void deskClick(QWidget* widget, QPoint at) {
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled());
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    runXdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
                QString::number(widget->window()->winId()), QString::number(inWindow.x()),
                QString::number(inWindow.y()), QStringLiteral("click"), QStringLiteral("--delay"),
                QStringLiteral("0"), QStringLiteral("1")},
               1, 0);
}

void deskClick(QAbstractButton* button) {
    deskClick(button, button->rect().center());
}

void deskClickCell(tz::forms::DataGrid* grid, int row, int column) {
    const QModelIndex cell = grid->model()->index(row, column);
    ASSERT_TRUE(cell.isValid()) << "row " << row << " column " << column;
    grid->scrollTo(cell);
    deskClick(grid->viewport(), grid->visualRect(cell).center());
}

void deskType(const QString& text) {
    runXdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), QStringLiteral("--"), text},
        0, int(text.size()));
}

void deskKey(const QString& keys) {
    runXdotool({QStringLiteral("key"), QStringLiteral("--"), keys}, 0, 1);
}
