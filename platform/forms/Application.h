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
    bool platformTextsPolish() const { return polish_; }

private:
    QTranslator platformTexts_;
    bool polish_ = false;
};

} // namespace tz::forms
