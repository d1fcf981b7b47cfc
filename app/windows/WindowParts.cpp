/*
 * Small helpers the program's windows use to build and style their controls: fonts, hinted
 * buttons, colours, grid columns and layouts. Text and background colours are set through each
 * widget's palette: the helpers copy it, change one role and set it back. fitColumns sizes a grid
 * from its own column list.
 */
#include "app/windows/WindowParts.h"

#include "platform/forms/Fonts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Buttons draw captions in ButtonText; line edits, text edits, item views and spin boxes draw in
// Text. Every other widget, labels, check boxes and group boxes included, draws in WindowText.
QPalette::ColorRole textRole(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget))
        return QPalette::Text;
    return QPalette::WindowText;
}

void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QFont windowFont() {
    return tz::forms::namedFont(QStringLiteral("MS Sans Serif"), 8);
}

// Starts from windowFont, so the bold variant keeps the same family and size.
QFont boldWindowFont() {
    QFont bold = windowFont();
    bold.setBold(true);
    return bold;
}

tz::forms::Button* hintedButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new tz::forms::Button(caption, parent);
    button->setHint(hint);
    return button;
}

void setTextColor(QWidget* widget, const QColor& colour) {
    setPaletteColor(widget, textRole(widget), colour);
}

void setTextColor(QWidget* widget, tz::forms::NamedColor colour) {
    setTextColor(widget, tz::forms::color(colour));
}

void setEditBackground(QWidget* edit, tz::forms::NamedColor colour) {
    setPaletteColor(edit, QPalette::Base, tz::forms::color(colour));
}

tz::forms::GridColumn maroonTitledColumn(const QString& field, const QString& title, int width) {
    tz::forms::GridColumn column(field, title, width);
    column.titleColor = tz::forms::color(tz::forms::NamedColor::Maroon);
    column.titleFont = boldWindowFont();
    return column;
}

// Adds both frame sides, the scroll bar width and 2 to the column widths. A column of zero or
// negative width counts as the header's default section size. For example, frame 1, scroll bar 16
// and columns 120 and 0 with a default of 100 give 2 + 16 + 2 + 120 + 100 = 240.
void fitColumns(tz::forms::DataGrid* grid) {
    int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (const tz::forms::GridColumn& column : grid->columns())
        width += column.width > 0 ? column.width : grid->horizontalHeader()->defaultSectionSize();
    grid->setMinimumWidth(width);
}

QHBoxLayout* searchRow(tz::forms::Button*& button, tz::forms::Edit*& edit, const QString& caption,
                       const QString& hint, QWidget* parent) {
    auto* row = new QHBoxLayout;
    button = hintedButton(caption, hint, parent);
    edit = new tz::forms::Edit(parent);
    row->addWidget(button);
    row->addWidget(edit, 1);
    return row;
}

QVBoxLayout* stacked(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}
