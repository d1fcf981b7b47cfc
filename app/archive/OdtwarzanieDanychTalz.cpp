#include "app/archive/OdtwarzanieDanychTalz.h"

TOdtwarzanieDanych* OdtwarzanieDanych = nullptr;

TOdtwarzanieDanych::TOdtwarzanieDanych(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("ODTWARZANIE DANYCH TALERZANI"));
}
