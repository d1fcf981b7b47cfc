#include "platform/forms/KeptPlaces.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace tz::forms {

namespace {

// Plain holders of other controls: a window's panels, frames, group boxes and pages.
bool isPlainContainer(const QWidget& widget) {
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           kind == &QGroupBox::staticMetaObject;
}

void keepPlace(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    if (policy.retainSizeWhenHidden())
        return;
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

// A one-line label is as high empty as with text, so a text that comes or goes moves nothing.
void keepLineHeight(QLabel& label) {
    if (label.wordWrap() || !label.pixmap().isNull())
        return;
    const QString text = label.text();
    label.setText(QStringLiteral("Ąg"));
    const int lineHeight = label.sizeHint().height();
    label.setText(text);
    label.setMinimumHeight(qMax(label.minimumHeight(), lineHeight));
}

void keepPlacesIn(QWidget& container) {
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        keepPlace(*widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            keepLineHeight(*label);
        if (isPlainContainer(*widget))
            keepPlacesIn(*widget);
        else if (auto* pages = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < pages->count(); ++i)
                keepPlacesIn(*pages->widget(i));
    }
}

} // namespace

void keepPlacesOfHiddenControls(QWidget& window) {
    keepPlacesIn(window);
}

} // namespace tz::forms
