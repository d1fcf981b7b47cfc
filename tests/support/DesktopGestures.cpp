#include "tests/support/DesktopGestures.h"

#include "platform/forms/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void runXdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // the program keeps handling what the server sends while the tool works
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000))
        << arguments.join(u' ').toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << arguments.join(u' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    // a round trip to the server brings in every event it made for the tool's requests
    QGuiApplication::sync();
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
                QString::number(inWindow.y()), QStringLiteral("click"), QStringLiteral("1")});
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
    runXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), QStringLiteral("--"),
                text});
}

void deskKey(const QString& keys) {
    runXdotool({QStringLiteral("key"), QStringLiteral("--"), keys});
}
