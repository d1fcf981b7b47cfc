#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"

// The goods groups register: an editable grid and a navigator on the data module's groups table.
class TGrupyTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TGrupyTowarow(QWidget* owner = nullptr);

    tz::forms::DataGrid* DBGrid1;
    tz::forms::DataNavigator* DBNavigator1;
    tz::forms::Button* Zamknij;

    void DBGrid1TitleClick(const tz::forms::GridColumn& Column);
    void ZamknijClick(QObject* Sender);
};

extern TGrupyTowarow* GrupyTowarow;
