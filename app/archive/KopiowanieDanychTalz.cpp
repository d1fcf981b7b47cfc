#include "app/archive/KopiowanieDanychTalz.h"

TKopiowanieDanych* KopiowanieDanych = nullptr;

TKopiowanieDanych::TKopiowanieDanych(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("KOPIA DANYCH TALERZANI"));
}
