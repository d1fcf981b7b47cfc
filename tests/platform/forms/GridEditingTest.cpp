/*
 * Drives a real, shown form through simulated clicks and keys to check how grid cell editing hands
 * typed text to the table and to the file behind it. Each test builds a fresh RatesWindow, which
 * creates a table file in a temporary folder, binds a navigator, a grid, an edit, a combo box and
 * a save button to one data source, and shows and activates the form so that key presses reach it.
 * A test then types, performs one action, and compares the table state, the grid model and the
 * rows read back from the file through stored(). The MessageLog member captures message boxes, so
 * a test can queue an answer to a question ahead of time and check that no error was shown.
 */
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/DataComboBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/MessageLog.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace tz::forms;
using tz::db::DataSetState;
using tz::db::FieldType;
using tz::db::Table;

namespace {

// A shown, active window with a navigator over a grid of rates (Opis, Stawka), a bound edit and combo
// box, and a save button whose handler, like the windows' own, looks at the row before it posts it.
class RatesWindow {
public:
    // A throwaway Table defines the fields and indexes and creates the file. The member table then
    // opens the same folder and name before the data source is pointed at it, and only after that
    // are the widgets bound to the source.
    RatesWindow() {
        // This is a non-fatal check, so a folder that could not be made is reported but
        // construction goes on.
        EXPECT_TRUE(dir.isValid());
        Table create;
        create.setDatabaseName(dir.path());
        create.setTableName("Stawki.db");
        create.fieldDefs() = {
            {"Numer", FieldType::AutoInc}, {"Opis", FieldType::Alpha, 30}, {"Stawka", FieldType::Number}};
        // OpisInd, over Opis, is the index that the index-change and title-click cases switch to.
        create.indexDefs() = {{"", {"Numer"}, true}, {"OpisInd", {"Opis"}, false}};
        create.createTable();
        table.setDatabaseName(dir.path());
        table.setTableName("Stawki.db");
        table.open();
        source.setDataSet(&table);

        // The layout and every widget have the form as parent, so the form deletes them; the
        // pointer members below do not own them.
        auto* layout = new QVBoxLayout(&form);
        navigator = new DataNavigator(&form);
        navigator->setDataSource(&source);
        grid = new DataGrid(&form);
        // Column 0 is the Opis text and column 1 is the Stawka number, which is the column
        // argument the startTypingInCell and clickRow calls use.
        grid->setColumns({GridColumn("Opis", "Opis", 200), GridColumn("Stawka", "Stawka", 100)});
        grid->setDataSource(&source);
        edit = new DataEdit(&form);
        edit->setDataSource(&source);
        edit->setDataField("Opis");
        combo = new DataComboBox(&form);
        combo->setDataSource(&source);
        combo->setDataField("Opis");
        save = new Button("&Zapisz", &form);
        // Because the button never takes focus, clicking it leaves an open cell editor or bound
        // control where it is, so the handler runs while typed text may still sit in that control.
        save->setFocusPolicy(Qt::NoFocus);
        // The handler records the Opis value it sees just before posting, or a fixed marker when
        // the field is null. This lets a test tell whether the typed text had reached the field by
        // the time the click ran.
        save->onClick = [this](QObject*) {
            seenOnSave =
                table.fieldByName("Opis").isNull() ? QString("(puste)") : table.fieldValue("Opis").toString();
            table.post();
        };
        for (QWidget* w : std::initializer_list<QWidget*>{navigator, grid, edit, combo, save})
            layout->addWidget(w);
        form.resize(500, 400);
        form.show();
        // The form is shown and activated before any test input, so simulated keys and Alt
        // accelerators go to this window.
        activate(&form);
    }

    // Each pair is appended and posted in order, and the table then goes back to the first row, so
    // every test starts on row 0 with all rows posted.
    void addRows(const QList<std::pair<QString, double>>& rows) {
        for (const auto& [description, rate] : rows) {
            table.append();
            table.setFieldValue("Opis", description);
            table.setFieldValue("Stawka", rate);
            table.post();
        }
        table.first();
    }

    // What the file holds, read by SQLite once the posts have been committed.
    QStringList stored(const char* column = "Opis") {
        // The event loop is turned first, because a post is committed to the file only once
        // control is back there; without this step the read could miss the latest row.
        QApplication::processEvents();
        QStringList values;
        for (const QVariantMap& row : readStoredRows(table.filePath()))
            values << row.value(column).toString();
        return values;
    }

    void press(NavigateButton which) { click(navigator->button(which)); }

    // Members are destroyed in reverse order, so the folder goes last, after the table and form
    // that use the file in it.
    QTemporaryDir dir;
    Table table;
    tz::db::DataSource source;
    // The form is declared after the table and source, so it is destroyed first and its bound
    // widgets go before the data they show.
    Form form;
    DataNavigator* navigator;
    DataGrid* grid;
    DataEdit* edit;
    DataComboBox* combo;
    Button* save;
    QString seenOnSave;
    // Collects the message boxes raised while the window lives. Tests read its messages and queue
    // answers to questions through answerNext.
    MessageLog log;
};

using Case = std::function<void(RatesWindow&)>;

// Each case leaves "Podstawowa" typed into the open editor of row 0 and then does something that
// makes the table post, leave or re-read that row. The expected file contents show whether the
// editor's text was stored first.
TEST(GridEditing, TheOpenEditorReachesTheFileBeforeTheTableActs) {
    // Row 0's Opis replaced by the typed text, followed by the untouched second row.
    const QStringList typed{"Podstawowa", "Zerowa"};
    const struct {
        const char* name;
        Case act;
        QStringList stored;
    } cases[] = {
        {"navigator post", [](RatesWindow& w) { w.press(NavigateButton::Post); }, typed},
        {"navigator insert", [](RatesWindow& w) { w.press(NavigateButton::Insert); }, typed},
        {"navigator next", [](RatesWindow& w) { w.press(NavigateButton::Next); }, typed},
        {"navigator last", [](RatesWindow& w) { w.press(NavigateButton::Last); }, typed},
        {"navigator refresh", [](RatesWindow& w) { w.press(NavigateButton::Refresh); }, typed},
        {"move by code", [](RatesWindow& w) { w.table.next(); }, typed},
        {"refresh by code", [](RatesWindow& w) { w.table.refresh(); }, typed},
        {"index change", [](RatesWindow& w) { w.table.setIndexName("OpisInd"); }, typed},
        {"filter switched on", [](RatesWindow& w) { w.table.setFiltered(true); }, typed},
        {"click on another row", [](RatesWindow& w) { clickRow(w.grid, 1, 1); }, typed},
        {"Down key", [](RatesWindow&) { pressKey(Qt::Key_Down); }, typed},
        {"title click",
         [](RatesWindow& w) {
             // Only this case installs a title-click handler, so only here does a header click
             // change the index.
             w.grid->onTitleClick = [&w](const GridColumn&) { w.table.setIndexName("OpisInd"); };
             QHeaderView* header = w.grid->horizontalHeader();
             // The click lands 10 pixels into section 1 (Stawka), halfway down the header.
             QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                               QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
         },
         typed},
        {"window hidden, row posted later",
         [](RatesWindow& w) {
             // Hiding the window must leave the row in Edit with the typed text already in the
             // field, so that a later post from code stores it.
             w.form.hide();
             EXPECT_EQ(w.table.state(), DataSetState::Edit);
             w.table.post();
         },
         typed},
        // the exit's close of the table drops the row being edited, typed text and all
        {"window closed, then its table",
         [](RatesWindow& w) {
             // Closing the form moves the editor's text into the field without posting it, as the
             // next check shows.
             w.form.close();
             EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Podstawowa");
             w.table.close();
         },
         {"Obniżona", "Zerowa"}},
    };
    // Each case gets a fresh window, so no row, filter, index or handler carries over from an
    // earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RatesWindow w;
        w.addRows({{"Obniżona", 8}, {"Zerowa", 0}});
        // An accept-all filter handler is set before any case switches filtering on, so the filter
        // case hides no rows and only tests the re-read.
        w.table.setOnFilterRecord([](Table&, bool& accept) { accept = true; });
        // Leaves the cell editor of row 0, column 0 open, with text typed but not yet handed to
        // the table.
        startTypingInCell(w.grid, 0, 0, "Podstawowa");
        c.act(w);
        EXPECT_EQ(w.stored(), c.stored);
        // Any message box, such as a write error, fails the case and prints its text.
        EXPECT_TRUE(w.log.messages().isEmpty()) << w.log.texts().join("\n").toStdString();
    }
}

// Tab moves from the Opis editor to Stawka. Both typed values must reach the new row, not only the
// value in the cell edited last.
TEST(GridEditing, EveryTypedColumnOfANewRowIsStoredByThePost) {
    RatesWindow w;
    w.press(NavigateButton::Insert);
    startTypingInCell(w.grid, 0, 0, "Podstawowa");
    pressKey(Qt::Key_Tab);
    typeText("23");
    w.press(NavigateButton::Post);
    EXPECT_EQ(w.stored("Opis"), QStringList{"Podstawowa"});
    EXPECT_EQ(w.stored("Stawka"), QStringList{"23"});
    // The grid, read again after the post, must show the stored number.
    EXPECT_EQ(w.grid->model()->index(0, 1).data().toString(), "23");
}

// Posting closes the open editor as the rows come in again; the focus it gives back to the grid moves
// the table to no other row, so the after-post handler and the grid stand on the posted row.
TEST(GridEditing, ARowPostedWithItsEditorOpenStaysTheCurrentRow) {
    RatesWindow w;
    w.addRows({{"Obniżona", 8}, {"Zerowa", 0}});
    QString seenAfterPost;
    // The after-post handler captures which row the table stands on at the moment the post
    // completes.
    w.table.events().afterPost = [&](Table& t) { seenAfterPost = t.fieldValue("Opis").toString(); };
    w.press(NavigateButton::Insert);
    startTypingInCell(w.grid, 0, 0, "Podstawowa");
    w.press(NavigateButton::Post);
    EXPECT_EQ(seenAfterPost, "Podstawowa");
    EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Podstawowa");
    // The grid's current row must match the table's current row, not merely show the same text.
    EXPECT_EQ(w.grid->currentIndex().row(), w.table.currentRow());
    EXPECT_EQ(w.grid->currentIndex().data().toString(), "Podstawowa");
    EXPECT_EQ(w.table.state(), DataSetState::Browse);
}

// Each case types "Podstawowa" over the single stored row "Zerowa", either in a newly inserted row
// or in that stored row, and then cancels or deletes. The open editor must not post its text on
// the way, and deleting an inserted row removes only that unposted row.
TEST(GridEditing, CancelAndDeleteDropTheOpenEditor) {
    const struct {
        const char* name;
        bool newRow;
        std::optional<Answer> asked; // the delete question and its answer
        Case act;
        QStringList left;
    } cases[] = {
        {"cancel of a new row",
         true,
         {},
         [](RatesWindow& w) { w.press(NavigateButton::Cancel); },
         {"Zerowa"}},
        {"cancel of a stored row",
         false,
         {},
         [](RatesWindow& w) { w.press(NavigateButton::Cancel); },
         {"Zerowa"}},
        {"navigator delete of a new row",
         true,
         Answer::Yes,
         [](RatesWindow& w) { w.press(NavigateButton::Delete); },
         {"Zerowa"}},
        {"navigator delete of a stored row",
         false,
         Answer::Yes,
         [](RatesWindow& w) { w.press(NavigateButton::Delete); },
         {}},
        {"Ctrl+Del of a new row",
         true,
         Answer::Yes,
         [](RatesWindow&) { pressKey(Qt::Key_Delete, Qt::ControlModifier); },
         {"Zerowa"}},
        {"Ctrl+Del of a stored row",
         false,
         Answer::Yes,
         [](RatesWindow&) { pressKey(Qt::Key_Delete, Qt::ControlModifier); },
         {}},
        {"Ctrl+Del answered No",
         false,
         Answer::No,
         [](RatesWindow&) { pressKey(Qt::Key_Delete, Qt::ControlModifier); },
         {"Zerowa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RatesWindow w;
        w.addRows({{"Zerowa", 0}});
        if (c.newRow)
            w.press(NavigateButton::Insert);
        startTypingInCell(w.grid, 0, 0, "Podstawowa");
        // The answer is queued before the action, so the delete question is answered as soon as
        // its box comes up instead of blocking the test.
        if (c.asked)
            w.log.answerNext(*c.asked);
        c.act(w);
        // Only the delete cases ask anything, and each of them asks exactly once.
        EXPECT_EQ(w.log.texts(),
                  c.asked ? QStringList{formText(FormText::DeleteRecordQuestion)} : QStringList());
        // A cancel after the action discards any edit still pending, for example after a No
        // answer, so that stored() shows only what reached the file.
        w.table.cancel();
        EXPECT_EQ(w.stored(), c.left);
    }
}

// Text typed into the numeric Stawka cell makes the post fail with a single error box that names
// the text. The editor stays open with the text, and the table stays in Edit.
TEST(GridEditing, ABadNumberStopsThePostAndStaysInTheCell) {
    RatesWindow w;
    w.addRows({{"Zerowa", 0}, {"Obniżona", 8}});
    startTypingInCell(w.grid, 0, 1, "abc");
    w.press(NavigateButton::Post);
    ASSERT_EQ(w.log.messages().size(), 1);
    EXPECT_EQ(w.log.messages()[0].kind, BoxKind::ErrorDialog);
    EXPECT_TRUE(w.log.messages()[0].text.contains("abc")) << w.log.messages()[0].text.toStdString();
    auto* editor = qobject_cast<QLineEdit*>(openCellEditor(w.grid));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "abc");
    EXPECT_EQ(w.table.state(), DataSetState::Edit);

    // Clicking another row tries again to post the bad cell. A second error appears and the table
    // stays on row 0, while the file keeps the original rates.
    clickRow(w.grid, 1, 0);
    EXPECT_EQ(w.table.currentRow(), 0);
    EXPECT_EQ(w.log.messages().size(), 2);
    EXPECT_EQ(w.stored("Stawka"), QStringList({"0", "8"}));
}

// The program's end deletes every window: an editor holding typed text loses the focus while it
// dies, when it is no line edit any more.
TEST(GridEditing, AGridDeletedWhileItsEditorHoldsTypedTextLeavesTheRowAlone) {
    RatesWindow w;
    w.addRows({{"Zerowa", 0}});
    startTypingInCell(w.grid, 0, 0, "Podstawowa");
    // Deleting the grid directly while its editor holds text must neither post that text into the
    // current row nor raise a message.
    delete w.grid;
    EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Zerowa");
    EXPECT_TRUE(w.log.messages().isEmpty());
}

// On the last row, Down appends a blank row in Insert. A second Down on that untouched row adds
// nothing more, and Up drops the row and returns to the previous one.
TEST(GridEditing, DownOnTheLastRowAppendsARowThatGoesAgainWhenLeftUntouched) {
    RatesWindow w;
    w.addRows({{"Zerowa", 0}, {"Obniżona", 8}});
    clickRow(w.grid, 1, 0);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w.table.state(), DataSetState::Insert);
    EXPECT_EQ(w.grid->model()->rowCount(), 3);
    EXPECT_EQ(w.grid->currentIndex().row(), 2);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w.grid->model()->rowCount(), 3);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(w.table.state(), DataSetState::Browse);
    EXPECT_EQ(w.grid->model()->rowCount(), 2);
    EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Obniżona");

    // This time text goes into the appended row, so leaving it with Up posts the row instead of
    // dropping it.
    pressKey(Qt::Key_Down);
    typeText("Podstawowa");
    pressKey(Qt::Key_Up);
    EXPECT_EQ(w.stored(), QStringList({"Zerowa", "Obniżona", "Podstawowa"}));
}

// Esc works in stages. With no cell edited, one Esc cancels an inserted row outright. Once cells
// have been typed, the first Esc drops only the open cell and the second cancels the whole edit of
// the row.
TEST(GridEditing, InsertStartsARowAndEscDropsTheCellBeforeTheRow) {
    RatesWindow w;
    w.addRows({{"Zerowa", 0}});
    clickRow(w.grid, 0, 0);
    pressKey(Qt::Key_Insert);
    EXPECT_EQ(w.table.state(), DataSetState::Insert);
    EXPECT_EQ(w.grid->model()->rowCount(), 2);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(w.table.state(), DataSetState::Browse);
    EXPECT_EQ(w.grid->model()->rowCount(), 1);

    startTypingInCell(w.grid, 0, 0, "Podstawowa");
    pressKey(Qt::Key_Tab);
    typeText("23");
    // Only the Stawka cell being edited is thrown away. Opis, handed to the field by the Tab,
    // keeps "Podstawowa", Stawka stays 0, and the row remains in Edit.
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(openCellEditor(w.grid));
    EXPECT_EQ(w.table.state(), DataSetState::Edit);
    EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Podstawowa");
    EXPECT_EQ(w.table.fieldValue("Stawka").toDouble(), 0);
    // The second Esc cancels the row and brings back the stored Opis.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(w.table.state(), DataSetState::Browse);
    EXPECT_EQ(w.table.fieldValue("Opis").toString(), "Zerowa");
    EXPECT_EQ(w.stored(), QStringList{"Zerowa"});
}

// A width set on the header must survive the re-reads of the rows that the post and the refresh
// cause.
TEST(GridEditing, AColumnWidthTheUserDraggedStaysWhileTheRowsChange) {
    RatesWindow w;
    w.addRows({{"Zerowa", 0}});
    w.grid->horizontalHeader()->resizeSection(0, 150);
    startTypingInCell(w.grid, 0, 0, "Podstawowa");
    w.press(NavigateButton::Post);
    w.press(NavigateButton::Refresh);
    EXPECT_EQ(w.grid->columnWidth(0), 150);
}

// For each of the three controls, Alt+Z presses the save button, whose caption holds &Z, while the
// typed text is still in the control. The handler must already see the text in the field, and
// focus must not leave the control.
TEST(GridEditing, AButtonPressedByItsAltLetterSeesWhatWasTypedWithoutLeaving) {
    for (const char* typedInto : {"grid cell", "bound edit", "bound combo box"}) {
        SCOPED_TRACE(typedInto);
        RatesWindow w;
        w.addRows({{"Zerowa", 0}});
        w.press(NavigateButton::Insert);
        QWidget* control = w.grid;
        if (QString(typedInto) == "grid cell") {
            startTypingInCell(w.grid, 0, 0, "Podstawowa");
        } else {
            // The cast gives both branches of the conditional the same pointer type.
            control = QString(typedInto) == "bound edit" ? static_cast<QWidget*>(w.edit) : w.combo;
            control->setFocus();
            typeText("Podstawowa");
        }
        pressKey(Qt::Key_Z, Qt::AltModifier);
        // the accelerator clicks after the button has shown itself pressed
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.seenOnSave.isEmpty(); }));
        EXPECT_EQ(w.seenOnSave, "Podstawowa");
        QWidget* focus = QApplication::focusWidget();
        // For the grid, focus may sit in its cell editor, which is a child of the grid; hence the
        // ancestor check.
        EXPECT_TRUE(focus == control || control->isAncestorOf(focus));
        EXPECT_EQ(w.stored(), QStringList({"Zerowa", "Podstawowa"}));
    }
}

// Another program deletes the current row and the one after it and commits; then this window acts on
// the current row. Nothing typed is stored anywhere, and the window shows what the file holds.
TEST(GridEditing, ARowAnotherProgramDeletedIsToldAndTheWindowShowsTheFile) {
    // These are the expected first lines of the error box: storeFailed for the post cases and
    // editFailed for the cases that begin an edit.
    const QString storeFailed = "Nie można zapisać wiersza: nie ma go już w pliku, usunął go inny program.";
    const QString editFailed = "Nie można zmienić wiersza: nie ma go już w pliku, usunął go inny program.";
    const struct {
        const char* name;
        Case before; // while the row is still in the file
        Case act;
        QString told; // the error box's first line; empty: no error
    } cases[] = {
        {"post of a row typed into", [](RatesWindow& w) { typeInto(w.edit, "Zmieniona"); },
         [](RatesWindow& w) { w.press(NavigateButton::Post); }, storeFailed},
        {"post of a grid cell", [](RatesWindow& w) { startTypingInCell(w.grid, 1, 1, "9"); },
         [](RatesWindow& w) { w.press(NavigateButton::Post); }, storeFailed},
        {"edit by a key in a bound edit", {}, [](RatesWindow& w) { typeInto(w.edit, "Z"); }, editFailed},
        {"edit by a key in a grid cell",
         {},
         [](RatesWindow& w) {
             clickRow(w.grid, 1, 1);
             typeText("9");
             // The edit is refused, so no cell editor may be left open.
             EXPECT_EQ(openCellEditor(w.grid), nullptr);
         },
         editFailed},
        {"delete, which passes quietly",
         {},
         [](RatesWindow& w) {
             w.log.answerNext(Answer::Yes);
             w.press(NavigateButton::Delete);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RatesWindow w;
        w.addRows({{"A", 1}, {"B", 2}, {"C", 3}});
        // Moves to "B", so the external delete below removes the current row and the one after it.
        w.table.next();
        if (c.before)
            c.before(w);
        QApplication::processEvents(); // the engine lets go of the file between two actions
        // The delete goes to the file through a separate connection, past the table and its cached
        // rows.
        changeStored(w.table.filePath(), "DELETE FROM Stawki WHERE Opis IN ('B', 'C')");
        c.act(w);

        // Only the first line of each error box is compared, so any detail text after it does not
        // matter.
        QStringList errors;
        for (const Message& m : w.log.messages())
            if (m.kind == BoxKind::ErrorDialog)
                errors << m.text.section('\n', 0, 0);
        EXPECT_EQ(errors, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        // In every case the window ends in Browse showing only row A, and the file holds A with
        // rate 1, which means nothing typed was stored.
        EXPECT_EQ(w.table.state(), DataSetState::Browse);
        EXPECT_EQ(w.grid->model()->rowCount(), 1);
        EXPECT_EQ(w.grid->model()->index(0, 0).data().toString(), "A");
        EXPECT_EQ(w.grid->model()->index(0, 1).data().toString(), "1");
        EXPECT_EQ(w.edit->text(), "A");
        EXPECT_EQ(w.stored(), QStringList{"A"});
        EXPECT_EQ(w.stored("Stawka"), QStringList{"1"});
    }
}

} // namespace
