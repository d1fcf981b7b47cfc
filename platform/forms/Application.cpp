#include "platform/forms/Application.h"

#include <QLibraryInfo>
#include <QTextStream>

namespace tz::forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    polish_ = platformTexts_.load(QStringLiteral("qtbase_pl"), folder) && installTranslator(&platformTexts_);
    if (!polish_)
        QTextStream(stderr) << "Qt's Polish translations (qtbase_pl.qm) are missing in " << folder
                            << ": Qt's own buttons and dialogs speak English\n";
}

} // namespace tz::forms
