#pragma once

#include <QApplication>
#include <QTranslator>

namespace tz::forms {

// The program's application object: Qt's own texts (standard buttons, print and file dialogs) are
// Polish.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Whether Qt's Polish translations were found and installed.
    bool platformTextsPolish() const { return m_polish; }

private:
    QTranslator m_platformTexts;
    bool m_polish = false;
};

} // namespace tz::forms
