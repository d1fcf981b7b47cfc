#include "app/purchases/TowaryTalz.h"

#include "app/data/Modul_Danych1.h"
#include "platform/os/CurrentFolder.h"

#include <QVBoxLayout>

TTowary* Towary = nullptr;
QString SciezkaDysku;
double DataOkresuOd = 0;
double DataOkresuDo = 0;

TTowary::TTowary(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("AKTUALNE TOWARY DOSTAWCÓW "));
    auto* layout = new QVBoxLayout(this);

    DyskSystemu = new tz::forms::DriveList(this);
    DyskSystemu->setDrive(tz::os::currentDrive());
    DyskSystemu->hide();

    ComboBoxWybierzOkres = new tz::forms::ComboBox(this);
    Calendar1 = new tz::forms::MonthCalendar(this);
    TworzTablice = new tz::forms::Button(QStringLiteral("Utwórz tablicę kopii"), this);
    layout->addWidget(ComboBoxWybierzOkres);
    layout->addWidget(Calendar1);
    layout->addWidget(TworzTablice);

    TableTowaryRaport = new tz::db::Table(this);
    TableTowaryRaport->setDatabaseName(kAliasName);
}
