// The purchase entry window through a real X server: what the server shows of it is what the
// window draws, from the moment it is mapped. The window's first paint filters the purchases to the
// day, so the day's grid loses rows and scrolls while the window is being drawn.
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "tests/app/purchases/EntryFixture.h"
#include "tests/support/PrivateDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

namespace {

using EntryWindowScreenTest = OnPrivateDesktop<EntryFixture>;

// Pixels of the widget's place on the screen that differ from what the widget draws of itself.
int pixelsUnlikeOnScreen(QWidget& widget) {
    const QPoint at = widget.mapToGlobal(QPoint());
    const QImage onScreen = widget.screen()
                                ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (onScreen.size() != own.size())
        return widget.width() * widget.height();
    int unlike = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            unlike += onScreen.pixel(x, y) != own.pixel(x, y);
    return unlike;
}

TEST_F(EntryWindowScreenTest, TheButtonsAboveTheDaysGridShowWholeFromTheMomentTheWindowOpens) {
    addLine(addSupplier("INNY"), day, 1, 1);
    const int current = addSupplier("TEN");
    for (int i = 0; i < 20; ++i)
        addLine(current, day, 100 + i, 122 + i);
    for (int i = 0; i < 30; ++i)
        addLine(current, day.addDays(-1 - i % 3), 5, 5);
    inWindow([&] {
        TPrzypisywanieTowarow& w = window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // A look the window changed is on screen after its next update at the latest, so only what
        // two samples in a row show unlike counts.
        const QList<QAbstractButton*> buttons{w.BitBtnUsun, w.BitBtnZamknij1};
        QList<int> lastUnlike(buttons.size(), 0);
        QList<int> worstLasting(buttons.size(), 0);
        QElapsedTimer sinceMapped;
        sinceMapped.start();
        while (sinceMapped.elapsed() < 500) {
            QApplication::processEvents();
            for (int i = 0; i < buttons.size(); ++i) {
                const int unlike = pixelsUnlikeOnScreen(*buttons[i]);
                worstLasting[i] = qMax(worstLasting[i], qMin(unlike, lastUnlike[i]));
                lastUnlike[i] = unlike;
            }
            QTest::qWait(10);
        }
        EXPECT_EQ(purchases().recordCount(), 20) << "the first paint filtered the lines to the day";
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(worstLasting[i], 0) << buttons[i]->text().toStdString() << " on screen";
        QTest::mouseClick(w.BitBtnZamknij1, Qt::LeftButton);
    });
}

} // namespace
