/*
 * Sends every box through ask, which passes the message to the installed responder when there is
 * one and otherwise builds a QMessageBox. The responder is a function-local static, so
 * setResponder, currentResponder and ask all share it. Question and Confirmation boxes get Yes/No
 * buttons captioned "&Tak" and "&Nie" and map the result to Yes or No; every other kind returns
 * Ok. Only showFatalError runs its box through runUntilAnswered with no parent; the others exec it
 * as a child of the active window.
 */
#include "platform/forms/Messages.h"

#include "platform/forms/FormTexts.h"
#include "platform/forms/Guard.h"
#include "platform/forms/SteadfastBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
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

// The title bar shows the whole caption: the box is at least as wide as the caption in a bold face
// beside the window manager's icon and buttons, which take about a line's height each.
void fitCaption(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Example: a caption 200 px wide in bold with a line height of 16 px gives 200 + 8 × 16 = 328
    // px.
    const int wanted = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

enum class Ending { ByAnyMeans, OnlyByItsButtons };

Answer ask(const Message& message, Ending ending = Ending::ByAnyMeans) {
    if (responder())
        return responder()(message);
    // A box that may end only by its buttons gets no parent, so no window owns it.
    QMessageBox box(ending == Ending::ByAnyMeans ? QApplication::activeWindow() : nullptr);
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
    fitCaption(box);
    NestedLoopScope loop;
    int result = 0;
    if (ending == Ending::OnlyByItsButtons) {
        runUntilAnswered(box);
        // runUntilAnswered returns only after a click, so clickedButton is set here; for an Ok box
        // the result is ignored below.
        result = box.standardButton(box.clickedButton());
    } else {
        result = box.exec();
    }
    if (!twoButtons)
        return Answer::Ok;
    // Any result other than Yes counts as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
} // namespace

void setResponder(Responder r) {
    responder() = std::move(r);
}

Responder currentResponder() {
    return responder();
}

void showMessage(const QString& text) {
    ask({BoxKind::Plain, applicationTitle(), text});
}

Answer askYesNo(const QString& text, const QString& caption) {
    return ask({BoxKind::Question, caption, text});
}

// An empty caption falls back to the application's name.
void showErrorBox(const QString& text, const QString& caption) {
    ask({BoxKind::Error, caption.isEmpty() ? applicationTitle() : caption, text});
}

void showFatalError(const QString& text) {
    ask({BoxKind::Error, applicationTitle(), text}, Ending::OnlyByItsButtons);
}

void showCaptioned(const QString& text, const QString& caption) {
    ask({BoxKind::Captioned, caption, text});
}

bool confirmPlatform(const QString& text) {
    // Only Yes is true, so a responder that returns Ok or No reads as refusal.
    return ask({BoxKind::Confirmation, formText(FormText::ConfirmationCaption), text}) == Answer::Yes;
}

void showErrorDialog(const QString& text) {
    ask({BoxKind::ErrorDialog, applicationTitle(), text});
}

} // namespace tz::forms
