#pragma once

#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"
#include "tests/support/PolishSettings.h"
#include "tests/support/Printers.h"

#include <QDate>
#include <QVariantMap>
#include <functional>

class QAbstractButton;
class QAction;

// The program started on an empty data folder under Polish regional settings with a fixed today and
// its main window shown; the steps of the road of one purchase, each done through the main window's
// commands and the controls of the windows they show.
class RoadFixture : public ProgramFixture {
protected:
    void SetUp() override;

    // Ends the program through the main window's exit button, as the user does.
    void endProgram();
    // Ends the program and starts it again on the same data folder.
    void restartProgram();

    // Runs `inside` while the window that the command shows modally is up; the window must be gone
    // when the command returns.
    void inModalWindow(QAbstractButton* command, const std::function<void()>& inside);
    void inModalWindow(QAction* command, const std::function<void()>& inside);

    void enterActiveRestaurant();
    void enterVatRateAndUnit();
    void enterSupplier(const QString& symbol, const QString& name);
    void enterGroup(const QString& name);
    struct Good {
        QString symbol;
        QString name;
        QString reference;
    };
    // In the current group. The window keeps its price, VAT and unit boxes hidden: those are given
    // in the purchase entry window.
    void enterGoods(const QList<Good>& goods);
    // Steps 1 to 4: the registers the purchase needs, two suppliers and two goods of one group.
    void enterRegisters();
    // Step 5: the bread of the bakery on `purchaseDay`, its net price typed and its VAT rate and unit
    // picked from the lists that the registers fill.
    void recordPurchase();
    // The purchase lines on disk right after the press, before the event loop ran again.
    QList<QVariantMap> linesOnDiskAtPress;
    // Step 6: the purchase in the review by its day and by the month, then the totals of every
    // supplier stored.
    void reviewPurchases();

    // Rows of one data file, read with the SQLite library rather than the program's table engine.
    QList<QVariantMap> storedRows(const QString& fileName) const;
    // What SQLite's own check says of the file.
    QString integrityOf(const QString& fileName) const;

    const QDate today{2026, 3, 14};
    const QDate purchaseDay{2026, 3, 10};
    const PolishSettings m_polish;
    const FixedToday m_fixedToday{today};

    static constexpr const char* kRestaurant = "BAR";
    static constexpr const char* kVatMark = "22";
    static constexpr const char* kUnit = "szt";
    static constexpr const char* kWholesaler = "HURTOL";
    static constexpr const char* kBakery = "PIEKARZ";
    static constexpr const char* kGroup = "Pieczywo";
    static constexpr const char* kBread = "CHLEB";
    // 2,5 × 3,33 = 8,325 net goes up to 8,33; 22 % of it, 1,8326, down to 1,83; the gross is their sum.
    static constexpr const char* kQuantity = "2,5";
    static constexpr double kNet = 8.33;
    static constexpr double kVat = 1.83;
    static constexpr double kGross = 10.16;
};

// Days since 30 December 1899, the way the data files store a day.
double storedDay(const QDate& day);
