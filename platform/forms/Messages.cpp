#include "platform/forms/Messages.h"

#include "platform/forms/FormTexts.h"
#include "platform/forms/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace tz::forms {

namespace {
Responder& responder() {
    static Responder current;
    return current;
}

QString applicationTitle() {
    return QApplication::applicationName();
}

Answer ask(const Message& message) {
    if (responder())
        return responder()(message);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.caption);
    box.setText(message.text);
    const bool twoButtons = message.kind == BoxKind::Question || message.kind == BoxKind::Confirmation;
    switch (message.kind) {
    case BoxKind::Error:
    case BoxKind::ErrorDialog:
        box.setIcon(QMessageBox::Critical);
        break;
    case BoxKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
    }
    if (twoButtons) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    NestedLoopScope loop;
    const int result = box.exec();
    if (!twoButtons)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
} // namespace

void setResponder(Responder r) {
    responder() = std::move(r);
}

void showMessage(const QString& text) {
    ask({BoxKind::Plain, applicationTitle(), text});
}

Answer askYesNo(const QString& text, const QString& caption) {
    return ask({BoxKind::Question, caption, text});
}

void showErrorBox(const QString& text, const QString& caption) {
    ask({BoxKind::Error, caption.isEmpty() ? applicationTitle() : caption, text});
}

void showCaptioned(const QString& text, const QString& caption) {
    ask({BoxKind::Captioned, caption, text});
}

bool confirmPlatform(const QString& text) {
    return ask({BoxKind::Confirmation, formText(FormText::ConfirmationCaption), text}) == Answer::Yes;
}

void showErrorDialog(const QString& text) {
    ask({BoxKind::ErrorDialog, applicationTitle(), text});
}

} // namespace tz::forms
