/*
 * Builds a row of ten record buttons and turns each press into one call on the linked table. Every
 * click goes through press, which does nothing while there is no table or the button is disabled,
 * so code calling press follows the same rules as the user. Every notice from the link leads to
 * updateButtons. It works out each button's enabled state from whether the table is open, editing
 * or empty, and whether it stands at either end.
 */
#include "platform/forms/DataNavigator.h"

#include "platform/db/Table.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/Messages.h"

#include <QHBoxLayout>

namespace tz::forms {

namespace {
// Glyphs in NavigateButton order: index i labels the button that presses NavigateButton(i).
const char* const glyphs[navigateButtonCount] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✕", "↻"};
// A push button's own minimum width would make the row of ten several hundred pixels wide.
constexpr int kButtonWidth = 32;
} // namespace

DataNavigator::DataNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < navigateButtonCount; ++i) {
        auto* b = new Button(QString::fromUtf8(glyphs[i]), this);
        // The button takes no focus, so a click leaves the focus in the control being edited. Its
        // click handler is an action, so it writes that pending input before press runs.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(kButtonWidth);
        b->onClick = [this, i](QObject*) { press(static_cast<NavigateButton>(i)); };
        buttons_[i] = b;
        layout->addWidget(b);
    }
    updateButtons();
}

void DataNavigator::setDataSource(tz::db::DataSource* source) {
    DataLink::setDataSource(source);
    updateButtons();
}

void DataNavigator::setVisibleButtons(const QList<NavigateButton>& visible) {
    for (int i = 0; i < navigateButtonCount; ++i)
        buttons_[i]->setVisible(visible.contains(static_cast<NavigateButton>(i)));
}

void DataNavigator::setHints(const QStringList& hints) {
    for (int i = 0; i < navigateButtonCount; ++i)
        buttons_[i]->setHint(i < hints.size() ? hints[i] : QString());
}

void DataNavigator::press(NavigateButton which) {
    tz::db::Table* table = dataSet();
    if (!table || !buttons_[static_cast<int>(which)]->isEnabled())
        return;
    switch (which) {
    case NavigateButton::First:
        table->first();
        break;
    case NavigateButton::Prior:
        table->prior();
        break;
    case NavigateButton::Next:
        table->next();
        break;
    case NavigateButton::Last:
        table->last();
        break;
    case NavigateButton::Insert:
        table->insert();
        break;
    case NavigateButton::Delete:
        // The row is removed only when the user confirms the platform's delete question.
        if (confirmPlatform(formText(FormText::DeleteRecordQuestion)))
            table->remove();
        break;
    case NavigateButton::Edit:
        table->edit();
        break;
    case NavigateButton::Post:
        table->post();
        break;
    case NavigateButton::Cancel:
        table->cancel();
        break;
    case NavigateButton::Refresh:
        table->refresh();
        break;
    }
}

void DataNavigator::updateButtons() {
    const tz::db::Table* table = dataSet();
    const bool open = table && table->active();
    const bool editing = open && (table->state() == tz::db::DataSetState::Edit ||
                                  table->state() == tz::db::DataSetState::Insert);
    const bool rows = open && !table->isEmpty();
    // A closed table counts as standing at both ends. Example: an open table on its first of
    // several rows turns First and Prior off and Next and Last on.
    const bool atStart = !open || table->bof();
    const bool atEnd = !open || table->eof();
    // Delete needs a row, Edit needs an open table that is not already editing, and Post and
    // Cancel need an edit or insert in progress.
    const bool enabled[navigateButtonCount] = {open && !atStart,
                                               open && !atStart,
                                               open && !atEnd,
                                               open && !atEnd,
                                               open,
                                               rows,
                                               open && !editing,
                                               editing,
                                               editing,
                                               open};
    for (int i = 0; i < navigateButtonCount; ++i)
        buttons_[i]->setEnabled(enabled[i]);
}

} // namespace tz::forms
