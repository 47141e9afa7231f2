#pragma once

class QString;
class QWidget;

// Has a listening screen reader say a short text now, whatever the user did last, as coming from
// the widget. Nothing happens while no assistive technology listens.
void SayNotice(QWidget& source, const QString& text);
