/*
 * Clicks the print buttons of the supplier window and the basic goods window. For each click it
 * checks that a report preview window was shown modally and that no message was raised. The
 * fixture's whenModalShown hook sees the modal window, so the click returns once the preview
 * closes.
 */
#include "app/data/Modul_Danych1.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "platform/report/PreviewWindow.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"

namespace {

using PrintButtonsTest = ProgramFixture;

TEST_F(PrintButtonsTest, TheSuppliersPrintButtonPreviewsTheSupplierListAndReturnsAfterItCloses) {
    tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
    suppliers.open();
    suppliers.append();
    suppliers.setFieldValue("Symbol", "HURT");
    suppliers.post();
    bool previewed = false;
    // The hook only records whether the modal window is a report preview.
    whenModalShown([&](QWidget* w) { previewed = qobject_cast<tz::report::PreviewWindow*>(w) != nullptr; });
    Dostawcy->BitBtnDrukuj->click();
    EXPECT_TRUE(previewed);
    // Any message the program raised fails the test, and its text is listed.
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(PrintButtonsTest, TheBasicGoodsPrintButtonPreviewsTheGoodsOfTheCurrentGroup) {
    ModulDanych1->TableGrupyTowarow->open();
    ModulDanych1->TableTowaryPodstawowe->open();
    bool previewed = false;
    whenModalShown([&](QWidget* w) { previewed = qobject_cast<tz::report::PreviewWindow*>(w) != nullptr; });
    TowaryPodstawowe->Drukuj->click();
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

} // namespace
