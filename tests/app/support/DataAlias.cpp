/*
 * Writes the alias dane_bar into the engine configuration and saves it, opening and closing the
 * engine around it.
 */
#include "tests/app/support/DataAlias.h"

#include "platform/db/DbiAlias.h"
#include "platform/os/CodePage.h"

void registerDataAlias() {
    tz::db::DbiInit();
    tz::db::DbiAddAlias(
        tz::os::toOem("dane_bar"), tz::os::toOem("PARADOX"),
        QStringLiteral("PATH:\"\\talz\\dane_bar\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\""), true);
    tz::db::DbiCfgSave();
    tz::db::DbiExit();
}
