/*
 * Drives PreviewWindow through its tool buttons, its page counter and the modal dialogs it opens.
 * whenModal queues a check that runs once a blocking call has entered its modal loop, so each test
 * can act on the dialog or window from inside it. threePages gives an 80-row report that lays out
 * on three pages.
 */
#include "platform/report/PreviewWindow.h"

#include "ListLayout.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tz::report;

namespace {

QToolButton* button(QWidget& window, const char* name) {
    return window.findChild<QToolButton*>(name);
}

QString counter(QWidget& window) {
    return window.findChild<QLabel*>("pageCounter")->text();
}

// Runs the check on the first modal window of that type once the event loop has started it.
template <class W, class F> void whenModal(F check) {
    QTimer::singleShot(0, [check] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window) {
            ADD_FAILURE() << "no modal window of the expected kind";
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        check(*window);
    });
}

// The rows and report are built once and shared by every test that calls this. Each call prepares
// the report again.
PreparedReport threePages() {
    static auto rows = list::makeRows(80);
    static auto report = list::makeReport(*rows);
    return report->prepare();
}

} // namespace

TEST(PreviewWindowTest, ButtonsCarryTheirHintsAndPageWidthIsDownAtTheStart) {
    PreviewWindow window;
    EXPECT_TRUE(window.windowTitle().isEmpty());
    const std::pair<const char*, const char*> hints[] = {
        {"zoomWholePage", "Powiększenie"},
        {"zoomActual", "Powiększenie do 100%"},
        {"zoomPageWidth", "Powiększenie do strony"},
        {"firstPage", "Pierwsza strona"},
        {"previousPage", "Poprzednia strona"},
        {"nextPage", "Następna strona"},
        {"lastPage", "Ostatnia strona"},
        {"printerSetup", "Ustawienie drukarki"},
        {"print", "Drukuj"},
        {"save", "Zapisz"},
        {"load", "Pobierz"},
    };
    // The window is shown first, because isVisible is false for any widget that was never shown.
    window.show();
    for (const auto& [name, hint] : hints) {
        QToolButton* found = button(window, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->toolTip(), QString(hint)) << name;
        // Every button except printerSetup is expected to be visible.
        EXPECT_EQ(found->isVisible(), QString(name) != "printerSetup") << name;
    }
    EXPECT_TRUE(button(window, "zoomPageWidth")->isChecked());
    EXPECT_FALSE(button(window, "zoomWholePage")->isChecked());
    EXPECT_EQ(window.findChild<QPushButton*>("close")->text(), "&Zamknij");
    EXPECT_EQ(counter(window), "Przygotowywanie...");

    QTest::mouseClick(button(window, "zoomActual"), Qt::LeftButton);
    EXPECT_EQ(window.zoom(), PreviewWindow::Zoom::Actual);
    // The zoom buttons act as one exclusive group, so pressing zoomActual releases zoomPageWidth.
    EXPECT_FALSE(button(window, "zoomPageWidth")->isChecked()) << "one group: one button down";
}

TEST(PreviewWindowTest, PageButtonsMoveThroughThePagesAndCounterFollows) {
    PreviewWindow window;
    window.setReport(threePages());
    window.show();
    EXPECT_EQ(counter(window), "Strona 1 z 3");
    struct Step {
        const char* button;
        const char* counter;
    };
    // Next on the last page and previous on the first page leave the counter where it is.
    for (const Step& step : {Step{"nextPage", "Strona 2 z 3"}, Step{"nextPage", "Strona 3 z 3"},
                             Step{"nextPage", "Strona 3 z 3"}, Step{"firstPage", "Strona 1 z 3"},
                             Step{"previousPage", "Strona 1 z 3"}, Step{"lastPage", "Strona 3 z 3"},
                             Step{"previousPage", "Strona 2 z 3"}}) {
        QTest::mouseClick(button(window, step.button), Qt::LeftButton);
        EXPECT_EQ(counter(window), step.counter) << step.button;
    }
}

TEST(PreviewWindowTest, PreviewReturnsOnlyAfterEscClosedTheMaximisedWindow) {
    auto rows = list::makeRows(80);
    auto report = list::makeReport(*rows);
    bool closedByUser = false;
    // preview() blocks until the window closes. This check runs inside its modal loop, and Escape
    // closes the window.
    whenModal<PreviewWindow>([&closedByUser](PreviewWindow& window) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(counter(window), "Strona 1 z 3");
        closedByUser = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    report->preview();
    // closedByUser is true here only if preview() returned after the queued check ran.
    EXPECT_TRUE(closedByUser);
}

TEST(PreviewWindowTest, CloseButtonEndsThePreviewOfAnEmptyReport) {
    auto rows = list::makeRows(0);
    auto report = list::makeReport(*rows);
    bool closedByUser = false;
    whenModal<PreviewWindow>([&closedByUser](PreviewWindow& window) {
        // A report with no rows still opens the preview, and its counter shows zero pages.
        EXPECT_EQ(counter(window), "Strona 0 z 0");
        closedByUser = true;
        QTest::mouseClick(window.findChild<QPushButton*>("close"), Qt::LeftButton);
    });
    report->preview();
    EXPECT_TRUE(closedByUser);
}

TEST(PreviewWindowTest, SaveAndLoadGoThroughFileDialogs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kopia.tzr");
    PreviewWindow window;
    window.setReport(threePages());
    window.show();

    // The queued check picks the target file and accepts the save dialog, so the click returns
    // with the file written.
    whenModal<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(button(window, "save"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(path));

    PreviewWindow other;
    other.show();
    whenModal<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(button(other, "load"), Qt::LeftButton);
    // The second window gets its report only from the file chosen in the load dialog.
    EXPECT_EQ(other.report().pageCount(), 3);
    EXPECT_EQ(counter(other), "Strona 1 z 3");
}

TEST(PreviewWindowTest, PrintButtonAsksWithQtsPrintDialog) {
    PreviewWindow window;
    window.setReport(threePages());
    window.show();
    bool asked = false;
    whenModal<QPrintDialog>([&asked](QPrintDialog& dialog) {
        asked = true;
        // Rejecting the dialog ends the click without printing anything.
        dialog.reject();
    });
    QTest::mouseClick(button(window, "print"), Qt::LeftButton);
    EXPECT_TRUE(asked);
}
