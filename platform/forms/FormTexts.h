#pragma once

#include <QString>

// Every text the form layer composes for the user, in one place. A new text is one more entry of
// FormText and one more line in FormTexts.cpp; callers fill its %1.. with QString::arg.
namespace tz::forms {

enum class FormText {
    DeleteRecordQuestion,
    ConfirmationCaption,
    VisibleWindowModal,
    UnknownError,
    NotAnInteger, // %1 the text
    DateRefused,  // %1 the text typed, %2 the date kept
};

QString formText(FormText text);

} // namespace tz::forms
