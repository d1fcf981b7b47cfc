/*
 * Puts a responder before the current one that marks each box's text in the trace, and restores
 * the old responder on destruction.
 */
#include "tests/support/MarkedBoxes.h"

#include "tests/support/FsRecorder.h"

MarkedBoxes::MarkedBoxes() : m_previous(tz::forms::currentResponder()) {
    tz::forms::setResponder([this](const tz::forms::Message& message) {
        markTrace(message.text);
        // With no previous responder, every box gets Ok.
        return m_previous ? m_previous(message) : tz::forms::Answer::Ok;
    });
}

MarkedBoxes::~MarkedBoxes() {
    tz::forms::setResponder(m_previous);
}
