#pragma once

#include "platform/forms/Messages.h"

// While it lives, every box leaves its text as a mark in the trace (FsRecorder.h) at the moment it
// is shown; the responder that was in place still answers it.
class MarkedBoxes {
public:
    MarkedBoxes();
    ~MarkedBoxes();
    MarkedBoxes(const MarkedBoxes&) = delete;
    MarkedBoxes& operator=(const MarkedBoxes&) = delete;

private:
    tz::forms::Responder m_previous;
};
