/*
 * Exercises the data-aware controls against a real table in a temporary directory; a bound edit, a
 * grid and a navigator all reach that table through one data source. Before each test the fixture
 * creates and opens the table. storedSymbol reopens the table separately, so an assertion sees
 * only what a post has written. The tests cover edit and insert states started by typing, posting
 * or cancelling when the grid row changes, confirmation before deletes, title clicks, cell colours
 * from the draw hook and column settings, and the navigator's buttons.
 */
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/MessageLog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tz::forms;
using tz::db::DataSetState;
using tz::db::FieldType;
using tz::db::Table;

namespace {

// A shown window over a small goods table (Numer, Symbol, Cena) with a data source.
class DataControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // One Table object only creates the file; the table the tests use is a second object
        // opened afterwards.
        Table create;
        create.setDatabaseName(dir.path());
        create.setTableName("Towary.DB");
        create.fieldDefs() = {
            {"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 20}, {"Cena", FieldType::Number}};
        create.indexDefs() = {{"", {"Numer"}, true}};
        create.createTable();
        table = openTable();
        // The data source refers to the table held by the unique_ptr, which lives for the whole
        // test.
        source.setDataSet(table.get());
        form.resize(600, 400);
    }

    std::unique_ptr<Table> openTable() {
        auto t = std::make_unique<Table>();
        t->setDatabaseName(dir.path());
        t->setTableName("Towary.DB");
        t->open();
        return t;
    }

    // Each row is appended and posted on its own, so the AutoInc Numer is filled in by the table.
    // The cursor ends on the first row, which later checks treat as the current one.
    void addRows(const QList<std::pair<QString, double>>& rows) {
        for (const auto& [symbol, price] : rows) {
            table->append();
            table->setFieldValue("Symbol", symbol);
            table->setFieldValue("Cena", price);
            table->post();
        }
        table->first();
    }

    // Reads through a second, independent table, so the result is the posted data, not the edit
    // buffer. row is zero-based while setRecNo is one-based, so row 0 reads record 1.
    QString storedSymbol(int row) {
        auto other = openTable();
        other->setRecNo(row + 1);
        return other->fieldByName("Symbol").asString();
    }

    // The form owns the grid. The form must be shown so that visualRect and mouse clicks refer to
    // laid-out cells.
    DataGrid* showGrid() {
        auto* grid = new DataGrid(&form);
        grid->setGeometry(0, 0, 600, 300);
        grid->setColumns({GridColumn("Symbol", "Nazwa", 200), GridColumn("Cena", "Cena", 100)});
        grid->setDataSource(&source);
        form.show();
        return grid;
    }

    void clickRow(DataGrid* grid, int row) {
        // Clicks the centre of the row's first cell, as a user selecting that row would.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QTemporaryDir dir;
    std::unique_ptr<Table> table;
    tz::db::DataSource source;
    Form form;
};

TEST_F(DataControls, TypingIntoABoundEditPutsTheTableIntoEditAndAPostStoresTheText) {
    addRows({{"CHLEB", 2.5}});
    auto* edit = new DataEdit(&form);
    edit->setDataSource(&source);
    edit->setDataField("Symbol");
    form.show();
    // Binding and showing the edit is enough for it to display the current row's value.
    EXPECT_EQ(edit->text(), "CHLEB");

    edit->setFocus();
    // Moves the cursor to the end without selecting, so the typed letters are appended instead of
    // replacing the text.
    edit->end(false);
    QTest::keyClicks(edit, "EK");
    // Typing alone moves the table from Browse to Edit; nothing reaches the file until the post.
    EXPECT_EQ(table->state(), DataSetState::Edit);
    table->post();

    EXPECT_EQ(storedSymbol(0), "CHLEBEK");
    EXPECT_EQ(edit->text(), "CHLEBEK");
}

TEST_F(DataControls, ABoundEditShowsTheBeginningOfAValueLongerThanItself) {
    addRows({{"MLEKO", 1.0}, {"CHLEB PSZENNY 500 G", 2.5}});
    auto* edit = new DataEdit(&form);
    edit->setGeometry(0, 0, 60, 24);
    edit->setDataSource(&source);
    edit->setDataField("Symbol");
    form.show();
    table->next();
    EXPECT_EQ(edit->text(), "CHLEB PSZENNY 500 G");
    // After the row change the cursor is at 0, so the 60-pixel-wide edit shows the start of the
    // long value, not its end.
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(DataControls, TypingIntoABoundEditOnAnEmptyTableStartsANewRow) {
    auto* edit = new DataEdit(&form);
    edit->setDataSource(&source);
    edit->setDataField("Symbol");
    // With capitals only set, the lower-case keystrokes are stored upper-cased, as the final check
    // shows.
    edit->setCapitalsOnly(true);
    form.show();
    edit->setFocus();

    QTest::keyClicks(edit, "mleko");
    // An empty table has no row to edit, so the first keystroke starts an insert instead.
    EXPECT_EQ(table->state(), DataSetState::Insert);
    table->post();

    EXPECT_EQ(table->recordCount(), 1);
    EXPECT_EQ(storedSymbol(0), "MLEKO");
}

TEST_F(DataControls, ABadNumberInABoundEditIsRefusedOnceWhenItsBoxTakesTheFocus) {
    addRows({{"MLEKO", 1.0}});
    auto* edit = new DataEdit(&form);
    edit->setDataSource(&source);
    edit->setDataField("Cena");
    form.show();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    // The checks below count the messages this log records for the focus-out events.
    MessageLog log;

    // The error box of a post refused for this text comes to the front: no second box, no loss.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // Focus lost to window activation or to a popup is what an error box itself causes. Such a
        // loss must not try the post again: no message appears, and both the text and the Edit
        // state are kept.
        QFocusEvent leave(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &leave);
        EXPECT_TRUE(log.messages().isEmpty()) << reason;
        EXPECT_EQ(edit->text(), "abc");
        EXPECT_EQ(table->state(), DataSetState::Edit);
    }

    // Tabbing away is an ordinary focus loss. The post is tried and refused for "abc", exactly one
    // message appears, and the typed text stays for correction.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &tab);
    EXPECT_EQ(log.messages().size(), 1);
    EXPECT_EQ(edit->text(), "abc");
}

TEST_F(DataControls, ClickingAnotherGridRowPostsAChangedRowAndCancelsAnUnchangedOne) {
    addRows({{"A", 1}, {"B", 2}, {"C", 3}});
    int posts = 0, cancels = 0;
    // The hooks count completed posts and cancels, so the test can tell which of the two a row
    // change triggered.
    table->events().afterPost = [&](Table&) { ++posts; };
    table->events().afterCancel = [&](Table&) { ++cancels; };
    DataGrid* grid = showGrid();

    table->edit();
    table->setFieldValue("Symbol", "AA");
    // Leaving a changed row posts it. The table is back in Browse on row 1, and the new symbol is
    // readable from the file.
    clickRow(grid, 1);
    EXPECT_EQ(table->state(), DataSetState::Browse);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(storedSymbol(0), "AA");
    EXPECT_EQ(posts, 1);

    table->edit();
    // Edit was entered but no field changed, so leaving the row cancels instead of posting; the
    // post count stays at 1.
    clickRow(grid, 2);
    EXPECT_EQ(table->state(), DataSetState::Browse);
    EXPECT_EQ(table->fieldByName("Symbol").asString(), "C");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(posts, 1);
}

TEST_F(DataControls, CtrlDelAsksAndDeletesOnlyOnYes) {
    addRows({{"A", 1}, {"B", 2}});
    DataGrid* grid = showGrid();
    grid->setFocus();
    MessageLog log;

    // The first confirmation is answered No, so both rows stay. The second is answered Yes and
    // deletes the current first row, leaving B.
    log.answerNext(Answer::No);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table->recordCount(), 2);

    log.answerNext(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table->recordCount(), 1);
    EXPECT_EQ(storedSymbol(0), "B");

    // Each of the two presses raised a confirmation box with the standard delete question.
    ASSERT_EQ(log.messages().size(), 2);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::Confirmation);
    EXPECT_EQ(log.messages()[0].text, formText(FormText::DeleteRecordQuestion));

    // A read-only grid ignores Ctrl+Del entirely: no new box appears and no row goes.
    grid->setReadOnly(true);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(log.messages().size(), 2);
    EXPECT_EQ(table->recordCount(), 1);
}

TEST_F(DataControls, TitleClickHandsOverTheColumn) {
    addRows({{"A", 1}});
    DataGrid* grid = showGrid();
    QStringList clicked;
    grid->onTitleClick = [&](const GridColumn& column) {
        clicked.append(column.caption() + "/" + column.fieldName);
    };
    QHeaderView* header = grid->horizontalHeader();
    // Clicks 10 pixels into the second header section, the Cena column. The handler therefore
    // receives that column, whose caption and field name are both Cena.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(clicked, QStringList{"Cena/Cena"});
}

// Pixels of exactly this colour inside the rectangle.
int pixelsOf(const QImage& image, const QRect& rect, const QColor& colour) {
    // Both edges are included, matching QRect's inclusive right() and bottom().
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST_F(DataControls, DrawHookColourReachesTheCellAndTheSelectedCellDrawsWhite) {
    // The first row is current and selected, so it draws white. The second costs 10, which is
    // above 5, so it draws red. The third costs 0.5 and draws green.
    addRows({{"WWWW", 1}, {"WWWW", 10}, {"WWWW", 0.5}});
    DataGrid* grid = showGrid();
    QFont big = grid->font();
    big.setPointSize(20);
    big.setBold(true);
    // A large bold font makes each glyph cover enough pixels to count; 40-pixel rows keep the text
    // from being clipped.
    grid->setFont(big);
    grid->verticalHeader()->setDefaultSectionSize(40);
    // Row selection marks the whole current row, so its first cell reaches the hook as selected or
    // focused.
    grid->setRowSelect(true);
    grid->onDrawColumnCell = [](DrawCellArgs& cell) {
        if (cell.selected || cell.focused)
            cell.textColor = Qt::white;
        else
            cell.textColor = cell.value("Cena").toDouble() > 5 ? QColor(255, 0, 0) : QColor(0, 128, 0);
    };
    const QImage image = grid->viewport()->grab().toImage();
    auto cell = [&](int row) { return grid->visualRect(grid->model()->index(row, 0)); };

    // More than 20 pixels of the exact colour show that the hook's colour reached the painted
    // text. Row 1 must also hold no green, so the colour is chosen per row and not left over from
    // another row.
    EXPECT_GT(pixelsOf(image, cell(0), Qt::white), 20);
    EXPECT_GT(pixelsOf(image, cell(1), QColor(255, 0, 0)), 20);
    EXPECT_EQ(pixelsOf(image, cell(1), QColor(0, 128, 0)), 0);
    EXPECT_GT(pixelsOf(image, cell(2), QColor(0, 128, 0)), 20);
}

TEST_F(DataControls, ColumnFontAndBackgroundReachTheCellsOfThatColumnOnly) {
    addRows({{"A", 1}});
    DataGrid* grid = showGrid();
    QList<GridColumn> columns = grid->columns();
    QFont bold = grid->font();
    bold.setBold(true);
    columns[1].font = bold;
    columns[1].color = QColor(240, 240, 240);
    grid->setColumns(columns);
    // Only column 1 was given a font and background, so column 0 returns no value for these roles.
    // Column 1 returns exactly what was set.
    const QModelIndex plain = grid->model()->index(0, 0), marked = grid->model()->index(0, 1);
    EXPECT_FALSE(plain.data(Qt::FontRole).isValid());
    EXPECT_FALSE(plain.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(marked.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(marked.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(240, 240, 240));
}

TEST_F(DataControls, NavigatorButtonsActAndCarryTheirHints) {
    addRows({{"A", 1}, {"B", 2}, {"C", 3}});
    auto* navigator = new DataNavigator(&form);
    navigator->setDataSource(&source);
    // The hints are given in order: the first goes to First and the last to Refresh, as the checks
    // below confirm.
    navigator->setHints({"pierwszy zapis", "poprzedni zapis", "następny zapis", "ostatni zapis",
                         "dodaj nowy zapis", "usuń", "edytuj", "zapisz", "anuluj", "odśwież"});
    form.show();
    auto symbol = [&] { return table->fieldByName("Symbol").asString(); };
    auto press = [&](NavigateButton which) { navigator->button(which)->click(); };

    EXPECT_EQ(navigator->button(NavigateButton::First)->hint(), "pierwszy zapis");
    EXPECT_EQ(navigator->button(NavigateButton::Refresh)->hint(), "odśwież");
    // The cursor starts on the first row, so Prior is disabled.
    EXPECT_FALSE(navigator->button(NavigateButton::Prior)->isEnabled());

    press(NavigateButton::Next);
    EXPECT_EQ(symbol(), "B");
    press(NavigateButton::Last);
    EXPECT_EQ(symbol(), "C");
    press(NavigateButton::Prior);
    EXPECT_EQ(symbol(), "B");
    press(NavigateButton::First);
    EXPECT_EQ(symbol(), "A");

    press(NavigateButton::Edit);
    EXPECT_EQ(table->state(), DataSetState::Edit);
    table->setFieldValue("Symbol", "A2");
    // Post writes the edited symbol, which the second table then reads.
    press(NavigateButton::Post);
    EXPECT_EQ(storedSymbol(0), "A2");

    press(NavigateButton::Insert);
    EXPECT_EQ(table->state(), DataSetState::Insert);
    // Cancel discards the insert, so the count stays at 3.
    press(NavigateButton::Cancel);
    EXPECT_EQ(table->recordCount(), 3);

    MessageLog log;
    log.answerNext(Answer::Yes);
    // Delete asks the standard question once, and the Yes queued beforehand lets it remove a row.
    press(NavigateButton::Delete);
    EXPECT_EQ(log.texts(), QStringList{formText(FormText::DeleteRecordQuestion)});
    EXPECT_EQ(table->recordCount(), 2);

    // Hides the movement buttons and Refresh. isVisibleTo(&form) judges visibility relative to the
    // form, not the screen.
    navigator->setVisibleButtons({NavigateButton::Insert, NavigateButton::Delete, NavigateButton::Edit,
                                  NavigateButton::Post, NavigateButton::Cancel});
    EXPECT_FALSE(navigator->button(NavigateButton::First)->isVisibleTo(&form));
    EXPECT_TRUE(navigator->button(NavigateButton::Post)->isVisibleTo(&form));
}

} // namespace
