/*
 * Tests the rules for code-side changes to form controls. Radio group and check box run their
 * click handler from code only when the value really changes. The combo box runs no handler for
 * code-side changes, but does run one for typing and for picks from the list. The month calendar's
 * month steps cut the day down to the new month's length and then run the change handler.
 */
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/MonthCalendar.h"
#include "platform/forms/RadioGroup.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tz::forms;

TEST(RadioGroup, SettingTheIndexByCodeRunsTheClickHandlerOnlyWhenItChanges) {
    RadioGroup group("Towary i ich podsumowanie od");
    group.setItems({"wybranego dostawcy", "wszystkich dostawców"});
    QList<int> seen;
    group.onClick = [&](QObject*) { seen.append(group.itemIndex()); };

    group.setItemIndex(0);
    group.setItemIndex(0);
    group.setItemIndex(1);
    group.findChildren<QAbstractButton*>()[0]->click(); // the user picks item 0
    group.setItemIndex(0);

    // The first setItemIndex(0) changes the index, so it adds 0. The repeat changes nothing, and 1
    // adds 1. The third entry comes from the user's click on item 0, so the final setItemIndex(0)
    // finds 0 already set and adds nothing.
    EXPECT_EQ(seen, (QList<int>{0, 1, 0}));
}

TEST(CheckBox, SettingTheTickByCodeRunsTheClickHandlerOnlyWhenItChanges) {
    CheckBox box("Aktywny własciciel");
    QList<bool> seen;
    box.onClick = [&](QObject*) { seen.append(box.isChecked()); };

    box.setChecked(false);
    box.setChecked(true);
    box.setChecked(true);
    box.click();

    // The box starts unticked, so setChecked(false) adds nothing. The first true adds true, the
    // repeat adds nothing, and click() unticks the box and adds false.
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(ComboBox, CodeRunsNoChangeHandlerWhileTheUserDoes) {
    ComboBox box;
    box.addItems({"Dzień wskazany przez kalendarz", "Bieżący dzień", "Cały Okres"});
    QStringList events;
    box.onClick = [&](QObject*) { events.append("click"); };
    box.onChange = [&](QObject*) { events.append("change"); };

    box.setItemIndex(2);
    box.setText("Bieżący dzień");
    EXPECT_TRUE(events.isEmpty());
    // setText selects the item whose text matches, so the index follows it to 1 without any
    // handler running.
    EXPECT_EQ(box.itemIndex(), 1);

    box.show();
    QTest::keyClicks(box.lineEdit(), "x");
    EXPECT_EQ(events, QStringList{"change"});
    // Typed text that matches no item is one user change and leaves the index at -1.
    EXPECT_EQ(box.itemIndex(), -1);

    events.clear();
    emit box.activated(0); // what a pick from the list sends
    EXPECT_EQ(events, (QStringList{"click", "change"}));
}

TEST(MonthCalendar, MonthStepsKeepTheDayOrCutItToTheMonthsLastDayThenRunTheChange) {
    struct Case {
        QDate from;
        int step;
        QDate to;
    };
    const Case cases[] = {
        {{2023, 3, 31}, -1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2024, 1, 31}, +1, {2024, 2, 29}},
        {{2024, 12, 15}, +1, {2025, 1, 15}},
    };
    for (const Case& c : cases) {
        MonthCalendar calendar;
        EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
        calendar.setDate(c.from);
        QList<QDate> changes;
        calendar.onChange = [&](QObject*) { changes.append(calendar.date()); };
        // A step from the 31st into February lands on the 28th, or the 29th in a leap year. A step
        // forward from December rolls over into January of the next year.
        c.step < 0 ? calendar.previousMonth() : calendar.nextMonth();
        EXPECT_EQ(changes, QList<QDate>{c.to}) << c.from.toString(Qt::ISODate).toStdString();
    }
}
