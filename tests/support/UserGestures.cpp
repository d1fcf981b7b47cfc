/*
 * Drives real widgets as a user would, through QTest mouse and key events aimed at computed
 * points. On a hidden, disabled or missing widget a helper records a gtest failure and returns
 * early. The grid helpers build on clickRow. typeIntoCell and startTypingInCell find the in-place
 * editor through the keyboard focus, and openCellEditor also searches the viewport's line edits.
 * cellText and rowShowing read the model through columnOf, which maps a field name to a column
 * index.
 */
#include "tests/support/UserGestures.h"

#include "platform/forms/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

void activate(QWidget* window) {
    QApplication::setActiveWindow(window);
}

void click(QAbstractButton* button) {
    // ASSERT in a void helper returns from this function only; the calling test goes on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QPoint where = button->rect().center();
    // A check box takes clicks only on its box and caption, which its width can leave off-centre.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // The option carries the box's own state and caption, so the style measures the click rect
        // the same way it draws it.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        where = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
}

// Letters beyond ASCII, which QTest cannot name, come as text without a key code.
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Code points below 0x80 fit the char overload of keyClick, which derives the key code
        // from the character.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // A press and then a release, each with Key_unknown and the letter as event text, so that
        // widgets which read the text insert it.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &key);
        }
    }
}

void retype(QWidget* edit, const QString& text) {
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled());
    // The click gives the edit the focus, and Ctrl+A selects all it holds, so the typed text
    // replaces it rather than landing at the cursor.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeInto(edit, text);
}

void clickRow(QAbstractItemView* grid, int row, int column) {
    const QModelIndex cell = grid->model()->index(row, column);
    ASSERT_TRUE(cell.isValid()) << "row " << row;
    ASSERT_TRUE(grid->isVisible() && grid->isEnabled());
    // Scrolling comes first because a cell out of view has a visualRect outside the viewport, and
    // the click would miss it.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

void doubleClickRow(QAbstractItemView* grid, int row, int column) {
    clickRow(grid, row, column);
    // The index is taken again after clickRow's scroll, so the double click lands on the cell
    // where it now is.
    const QModelIndex cell = grid->model()->index(row, column);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

void clickTitle(QTableView* grid, int column) {
    QHeaderView* titles = grid->horizontalHeader();
    ASSERT_TRUE(titles->isVisible() && column < titles->count()) << "column " << column;
    // The section position is in viewport coordinates, so adding half the width gives its middle;
    // for example, a section at 100 that is 80 wide is clicked at x 140.
    const QPoint centre(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                        titles->height() / 2);
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, centre);
}

void typeIntoCell(tz::forms::DataGrid* grid, int row, int column, const QString& text) {
    clickRow(grid, row, column);
    // F2 opens the editor on the current cell, which the click just set; the editor then takes the
    // focus, and that is how it is found.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != grid && grid->isAncestorOf(editor)) << "no in-place editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over through the event loop.
    QApplication::processEvents();
    // Enter commits and closes the editor; an editor that is still visible means the value was not
    // taken.
    ASSERT_FALSE(editor->isVisible()) << "the in-place editor is still open";
}

void startTypingInCell(tz::forms::DataGrid* grid, int row, int column, const QString& text) {
    clickRow(grid, row, column);
    // typeText sends keys to the focus widget, so the grid itself must hold the focus for the
    // first key to start editing.
    ASSERT_EQ(QApplication::focusWidget(), grid) << "the grid did not take the focus";
    typeText(text);
    ASSERT_TRUE(openCellEditor(grid)) << "no in-place editor";
}

void typeText(const QString& text) {
    for (const QChar c : text) {
        // The focus is read again for each character because the first key can move it from the
        // grid into a newly opened editor.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "nothing has the focus";
        typeInto(focus, QString(c));
    }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "nothing has the focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

QWidget* openCellEditor(const tz::forms::DataGrid* grid) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != grid && grid->isAncestorOf(focus))
        return focus;
    // an editor that gave the focus away to a box or another window is still the grid's line edit
    for (QLineEdit* edit : grid->viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

void pickItem(QComboBox* list, const QString& text) {
    // An exact, case-sensitive match; findText gives -1 when the text is absent, and the next
    // assert reports that.
    const int item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(item, 0) << text.toStdString() << " is not in the list";
    ASSERT_TRUE(list->isVisible() && list->isEnabled());
    // An editable box opens its list only from the arrow.
    QStyleOptionComboBox box;
    box.initFrom(list);
    // editable is set before measuring because the style places the arrow according to it.
    box.editable = list->isEditable();
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(popup->isVisible()) << "the list did not open";
    // Keys rather than a click: the open list ignores a release that follows its opening closely.
    const int from = popup->currentIndex().row();
    // Moves one row per key toward the item: from row 1 to item 4 this sends three Down keys, and
    // from 4 to 1 three Up keys.
    for (int row = from; row != item; row += item > from ? 1 : -1)
        QTest::keyClick(popup, item > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_FALSE(popup->isVisible()) << "the list did not close";
    ASSERT_EQ(list->currentText(), text);
}

void pickDay(QCalendarWidget* calendar, const QDate& day) {
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_TRUE(days);
    // daysTo is signed: from the 10th to the 7th it gives -3, so three Left keys are sent; the
    // assert below confirms where the selection ended.
    const qint64 steps = calendar->selectedDate().daysTo(day);
    for (qint64 i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(days, steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(calendar->selectedDate(), day);
}

namespace {

int columnOf(const tz::forms::DataGrid* grid, const QString& fieldName) {
    const QList<tz::forms::GridColumn>& columns = grid->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].fieldName == fieldName)
            return i;
    // ADD_FAILURE is used because this helper returns a value; -1 then gives an invalid index,
    // whose data reads as an empty string.
    ADD_FAILURE() << "no column for " << fieldName.toStdString();
    return -1;
}

} // namespace

QString cellText(const tz::forms::DataGrid* grid, int row, const QString& fieldName) {
    return grid->model()->index(row, columnOf(grid, fieldName)).data().toString();
}

int rowShowing(const tz::forms::DataGrid* grid, const QString& fieldName, const QString& text) {
    const int column = columnOf(grid, fieldName);
    // Scans from the top, so when several rows show the text the lowest row number is returned.
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, column).data().toString() == text)
            return row;
    return -1;
}
