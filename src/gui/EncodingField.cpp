/*
 * Shows the text's encoding in a status bar button and lets the user read the loaded file again in
 * another encoding. The constructor builds one menu from the encoding groups and shares it between
 * the button and the window's first menu. Choosing an entry runs Reopen, which hands the path and
 * encoding to the document. The document's loaded callback then refreshes the button and reports
 * bytes that are not UTF-8.
 */
#include "EncodingField.h"

#include "codepages/EncodingGroups.h"
#include "codepages/EncodingNames.h"
#include "controls/Menus.h"
#include "document/TextDocument.h"
#include "runtime/Guarded.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace {

// The count that picks a plural form; the number shown goes in whole, past any int.
int PluralCount(std::uint64_t count) {
    // A plain cast would turn 3,000,000,000 into a negative number; the cap keeps it a large
    // count.
    return static_cast<int>(std::min<std::uint64_t>(count, INT_MAX));
}

QString Described(const TextDocument& document) {
    const QString name = EncodingName(document.Encoding());
    const std::uint64_t notUtf8 = document.BytesNotUtf8();
    if (notUtf8 == 0) {
        return name;
    }
    return EncodingField::tr("%1, %2 bytes not UTF-8", nullptr, PluralCount(notUtf8))
        .arg(name, QLocale().toString(static_cast<qulonglong>(notUtf8)));
}

// Kept as source text because the constructor needs it twice: through tr for the menu's title, and
// untranslated for AssignAccessKeys.
constexpr const char* kReopenCaption = QT_TRANSLATE_NOOP("EncodingField", "Reopen with Encoding");

} // namespace

EncodingField::EncodingField(QWidget& window, TStatusBar& bar, TextDocument& document)
    : QObject(&window)
    , window_(window)
    , bar_(bar)
    , document_(document) {
    reopen_ = new QMenu(tr(kReopenCaption), &window_); // owned by the window
    for (const EncodingGroup& group : EncodingGroups()) {
        QMenu* menu = reopen_;
        if (!group.name.isEmpty()) {
            menu = reopen_->addMenu(group.name);
        }
        for (const FileEncoding& encoding : group.encodings) {
            // The encoding is captured by value, since the action runs long after this loop has
            // ended.
            menu->addAction(EncodingName(encoding), this,
                            [this, encoding] { Guarded([this, encoding] { Reopen(encoding); }); });
        }
        // Encodings of a group without a name sit directly in the menu, so a line sets them apart
        // from what follows.
        if (group.name.isEmpty()) {
            reopen_->addSeparator();
        }
    }
    // Without a menu bar, or when its first entry opens no menu, the button alone offers the
    // encodings.
    if (auto* bar = window_.findChild<QMenuBar*>(); bar && !bar->actions().isEmpty()) {
        if (QMenu* file = bar->actions().front()->menu()) {
            const QAction* added = file->addMenu(reopen_);
            std::vector<CaptionedAction> items;
            for (QAction* item : file->actions()) {
                items.push_back(
                    {item, item == added ? QString::fromLatin1(kReopenCaption) : QString()});
            }
            AssignAccessKeys(items);
        }
    }
    field_ = new QToolButton(&window_); // owned by the status bar once added
    field_->setAutoRaise(true);
    field_->setFocusPolicy(Qt::NoFocus);
    field_->setPopupMode(QToolButton::InstantPopup);
    field_->setMenu(reopen_);
    bar_.AddField(field_);
    document_.SetOnLoaded([this] {
        Show();
        SayBytesNotUtf8();
    });
    // Fills the button at once, as the callback only serves loads that come later.
    Show();
}

void EncodingField::Show() {
    const TextDocument& document = document_;
    const QString described = Described(document);
    field_->setText(described);
    field_->setAccessibleName(tr("Encoding: %1").arg(described));
    field_->setToolTip(tr("The text's encoding; click to reopen the file in another"));
    // Without a loaded path there is nothing to read again; disabling the shared menu covers both
    // places it appears.
    reopen_->setEnabled(!document.LoadedPath().empty());
}

void EncodingField::SayBytesNotUtf8() {
    const std::uint64_t notUtf8 = document_.BytesNotUtf8();
    if (notUtf8 == 0) {
        return;
    }
    bar_.Say(tr("%1 bytes of this file are not UTF-8; they are kept as they are.", nullptr,
                PluralCount(notUtf8))
                 .arg(QLocale().toString(static_cast<qulonglong>(notUtf8))));
}

void EncodingField::Reopen(const FileEncoding& encoding) {
    TextDocument& document = document_;
    const std::string path = document.LoadedPath();
    if (path.empty()) {
        return;
    }
    // The question is asked only when changes would be lost. No is the default, and any answer but
    // Yes leaves the text as it is.
    if (document.ChangedSinceFile() &&
        QMessageBox::question(&window_, QCoreApplication::applicationName(),
                              tr("The text has changes that are not saved. Read %1 again as "
                                 "%2 and lose them?")
                                  .arg(QString::fromStdString(path), EncodingName(encoding)),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    document.LoadFile(path, encoding);
}
