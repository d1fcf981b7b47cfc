#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h" // DataSource.h reads Table inline
#include "platform/forms/Button.h"

#include <QList>
#include <QWidget>
#include <array>

namespace tz::forms {

// The ten record buttons over a data source, in this order.
enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
inline constexpr int navigateButtonCount = 10;

// A row of record buttons: each acts on the table, the delete asks the platform's question first.
// Buttons enable themselves from the table's state and position.
class DataNavigator : public QWidget, private tz::db::DataLink {
    Q_OBJECT
public:
    explicit DataNavigator(QWidget* parent = nullptr);

    void setDataSource(tz::db::DataSource* source);
    void setVisibleButtons(const QList<NavigateButton>& buttons);
    // Hints in button order, whether the button is visible or not; missing entries leave no hint.
    void setHints(const QStringList& hints);
    Button* button(NavigateButton which) const { return m_buttons[static_cast<int>(which)]; }
    void press(NavigateButton which);

private:
    void activeChanged() override { updateButtons(); }
    void dataSetChanged() override { updateButtons(); }
    void dataSetScrolled() override { updateButtons(); }
    void editingChanged() override { updateButtons(); }
    void updateButtons();

    std::array<Button*, navigateButtonCount> m_buttons{};
};

} // namespace tz::forms
