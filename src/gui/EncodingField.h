#pragma once

#include "controls/Panels.h"

#include <QObject>
#include <QPointer>

class QMenu;
class QToolButton;
class QWidget;
class TextDocument;
struct FileEncoding;

// The text's encoding in sight and in hand: a field at the right end of the status bar names it
// ("Windows-1252", "UTF-8, 3 bytes not UTF-8"), and "Reopen with Encoding", at the end of the
// File menu and on a click of the field, reads the file last loaded again in the encoding chosen,
// asking first when the text has changed since.
class EncodingField : public QObject {
    Q_OBJECT

public:
    // The field goes into the status bar and the submenu into the window's first menu.
    EncodingField(QWidget& window, TStatusBar& bar, TextDocument& document);

private:
    void Show();
    void Reopen(const FileEncoding& encoding);
    void SayBytesNotUtf8();

    QWidget& window_;
    TStatusBar& bar_;
    TextDocument& document_;
    QPointer<QToolButton> field_;
    QPointer<QMenu> reopen_;
};
