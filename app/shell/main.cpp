#include "app/shell/MeniTalz.h"
#include "app/shell/StartProgramu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator platformTexts;
    if (platformTexts.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&platformTexts);

    if (!StartProgramu())
        return 1;
    QObject::connect(Meni, &QDialog::finished, &application, &QApplication::quit);
    Meni->show();
    const int result = QApplication::exec();
    ZakonczProgram();
    return result;
}
