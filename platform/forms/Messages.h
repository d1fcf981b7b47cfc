#pragma once

#include <QString>
#include <functional>

namespace tz::forms {

// Every box the program or the platform shows goes through here, so tests can read and answer them.
enum class BoxKind {
    Plain,        // notice with OK, captioned with the application's title
    Question,     // Yes/No with a caption and no icon
    Error,        // error icon with OK
    Captioned,    // OK with a caption of the caller ("UWAGA", "Błąd")
    Confirmation, // the platform's own Yes/No question (deleting a row)
    ErrorDialog,  // the default dialog for an error no handler caught
};

enum class Answer { Ok, Yes, No };

struct Message {
    BoxKind kind;
    QString caption;
    QString text;
};

using Responder = std::function<Answer(const Message&)>;

// A responder set here answers every box instead of a real dialog; an empty one restores the dialogs.
void setResponder(Responder responder);
// The responder in place, empty when the dialogs answer.
Responder currentResponder();

void showMessage(const QString& text);
Answer askYesNo(const QString& text, const QString& caption);
void showErrorBox(const QString& text, const QString& caption = QString());
// The error box of a failure that ends the program: no window owns it and it stays on screen until
// its OK is pressed.
void showFatalError(const QString& text);
void showCaptioned(const QString& text, const QString& caption);
bool confirmPlatform(const QString& text);
void showErrorDialog(const QString& text);

} // namespace tz::forms
