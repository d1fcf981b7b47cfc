#include "platform/forms/Application.h"

#include "platform/db/TableStore.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/Messages.h"

#include <QLibraryInfo>
#include <QTextStream>

namespace tz::forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    m_polish =
        m_platformTexts.load(QStringLiteral("qtbase_pl"), folder) && installTranslator(&m_platformTexts);
    if (!m_polish)
        QTextStream(stderr) << "Qt's Polish translations (qtbase_pl.qm) are missing in " << folder
                            << ": Qt's own buttons and dialogs speak English\n";
    // a commit that fails between two handlers is shown like an error of a handler
    tz::db::TableStore::setIdleFailureHandler(
        [](const std::exception& error) { showErrorDialog(errorText(error)); });
}

} // namespace tz::forms
