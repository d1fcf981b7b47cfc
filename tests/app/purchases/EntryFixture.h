#pragma once

#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"
#include "tests/support/PolishSettings.h"

#include <QDate>
#include <functional>

// The program started on 14 March 2026 under Polish regional settings, with helpers that fill the
// tables and run a test inside the purchase entry window as the main window shows it.
class EntryFixture : public ProgramFixture {
protected:
    void SetUp() override;

    static TPrzypisywanieTowarow& window() { return *PrzypisywanieTowarow; }

    struct Good {
        QString symbol;
        tz::db::Value net;
        tz::db::Value vat = tz::db::Value("22");
        tz::db::Value unit = tz::db::Value("1kg");
        tz::db::Value reference = tz::db::Value();
    };

    // Each adds a row and leaves it current; the returned number is the row's Numer.
    int addSupplier(const QString& symbol, const QString& name = QStringLiteral("Hurtownia"));
    int addGroup(const QString& name);
    int addGood(const Good& good);
    void addRestaurant(const QString& symbol, const QString& activeMark);
    void addLine(int supplier, const QDate& day, double net, double gross);

    // The command of the main window shows the window; `body` runs while it is shown.
    void inWindow(const std::function<void()>& body);
    // Lets the window paint, which refilters its purchase lines.
    static void paint();

    // Rows of Towary.DB that are on disk, read through a connection of its own.
    int storedLineCount() const;

    const QDate day{2026, 3, 14};

private:
    const PolishSettings m_polish;
    const FixedToday m_today{day};
};
