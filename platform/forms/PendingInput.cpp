/*
 * Keeps a process-wide list of the inputs holding typed text. setPending adds or removes an input
 * as its state flips, and the destructor removes it. writePendingInput walks a copy of the list
 * and has each input write its text.
 */
#include "platform/forms/PendingInput.h"

#include <QList>
#include <QWidget>
#include <exception>

namespace tz::forms {

namespace {
QList<PendingInput*>& pendingInputs() {
    static QList<PendingInput*> inputs;
    return inputs;
}
} // namespace

PendingInput::~PendingInput() {
    setPending(false);
}

void PendingInput::setPending(bool on) {
    // Returning on no change keeps each input in the list at most once.
    if (on == m_pending)
        return;
    m_pending = on;
    if (on)
        pendingInputs().append(this);
    else
        pendingInputs().removeAll(this);
}

void writePendingInput(const QWidget* window) {
    // A copy is walked because writeInput may call setPending and change the list; the contains
    // check skips an input that an earlier write has already removed.
    for (PendingInput* input : QList<PendingInput*>(pendingInputs())) {
        if (!pendingInputs().contains(input))
            continue;
        const QWidget* control = input->inputControl();
        // With a window given, inputs without a control or in another window are skipped; with
        // none, every input is written.
        if (window && (!control || control->window() != window))
            continue;
        try {
            // A refused text's exception is swallowed, so the remaining inputs are still written.
            input->writeInput();
        } catch (const std::exception&) {
            // the text stays typed; the table's next post or move reports it
        }
    }
}

} // namespace tz::forms
