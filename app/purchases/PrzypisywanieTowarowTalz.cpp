#include "app/purchases/PrzypisywanieTowarowTalz.h"

#include <QVBoxLayout>

TPrzypisywanieTowarow* PrzypisywanieTowarow = nullptr;

TPrzypisywanieTowarow::TPrzypisywanieTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("PRZYPISYWANIE TOWARÓW DOSTAWCOM"));
    auto* layout = new QVBoxLayout(this);
    Calendar1 = new tz::forms::MonthCalendar(this);
    layout->addWidget(Calendar1);
}
