#pragma once

class QWidget;

namespace tz::forms {

// What the user typed into a control and the control has not yet written into its field. The
// controls write it themselves when their table asks (before a post, a move, a refresh, a change of
// index, link or filter, a close); the guard writes it before an action of the user runs, so that the
// action, taken without moving the focus, sees the text.
class PendingInput {
public:
    PendingInput() = default;
    PendingInput(const PendingInput&) = delete;
    PendingInput& operator=(const PendingInput&) = delete;
    virtual ~PendingInput();

    // Puts the typed text into the field through its conversion; a refused text raises its error.
    virtual void writeInput() = 0;
    // The control, so that a window can write what was typed into it.
    virtual const QWidget* inputControl() const = 0;

protected:
    // Called by the control whenever it starts or stops holding typed text.
    void setPending(bool on);

private:
    bool m_pending = false;
};

// Writes the typed text of every control (of one window, when given). A text its field refuses stays
// in its control, which reports it when its table posts or moves.
void writePendingInput(const QWidget* window = nullptr);

} // namespace tz::forms
