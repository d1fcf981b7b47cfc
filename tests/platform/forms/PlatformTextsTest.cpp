/*
 * Checks that dialogs Qt builds itself show Polish texts. It asks the running Application whether
 * it loaded them, then reads the button, title and label texts of a message box, a non-native file
 * dialog and a print dialog.
 */
#include "platform/forms/Application.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Collects the captions of every push button anywhere under the dialog, in the order findChildren
// returns them.
QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// Fails when Qt's Polish translations are missing or the application object does not load them.
TEST(PlatformTexts, QtsOwnButtonsAndDialogsSpeakPolish) {
    // Only the Application type offers this check, so the test stops if the running application
    // object is of another type.
    auto* application = qobject_cast<tz::forms::Application*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->platformTextsPolish());

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Anuluj");
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), "Zamknij");
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Zachowaj");

    QFileDialog files;
    // The non-native dialog is needed so that its buttons and labels exist as Qt child widgets
    // that findChildren can reach.
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(files.windowTitle(), "Otwórz");
    EXPECT_TRUE(buttonTexts(files).contains("Anuluj")) << buttonTexts(files).join('|').toStdString();
    QStringList labels;
    for (const QLabel* label : files.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Szukaj w:")) << labels.join('|').toStdString();

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), "Drukowanie");
    EXPECT_TRUE(buttonTexts(print).contains("Wy&drukuj")) << buttonTexts(print).join('|').toStdString();
}

} // namespace
