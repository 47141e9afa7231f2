#include "RestoreUnsavedText.h"

#include "Form_main.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "journal/DocumentReplay.h"
#include "journal/JournalFolder.h"
#include "runtime/Guarded.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

QString Question(const AbandonedJournal& journal, const JournalSummary& summary) {
    const QLocale locale;
    const QString when = locale.toString(
        QDateTime::fromMSecsSinceEpoch(journal.ModifiedNs() / 1'000'000), QLocale::ShortFormat);
    // The count picks the plural form; the number itself goes in whole, past any int.
    const int pluralCount = static_cast<int>(std::min<std::size_t>(summary.lines, INT_MAX));
    const QString lines = locale.toString(static_cast<qulonglong>(summary.lines));
    if (summary.from.empty()) {
        //: %1 is the date and time, %2 the number of lines.
        return QCoreApplication::translate("RestoreUnsavedText",
                                           "Quirlpad ended without closing on %1, with unsaved "
                                           "text (%2 lines; typed). Restore it?",
                                           nullptr, pluralCount)
            .arg(when, lines);
    }
    //: %1 is the date and time, %2 the number of lines, %3 the file's name.
    return QCoreApplication::translate("RestoreUnsavedText",
                                       "Quirlpad ended without closing on %1, with unsaved text "
                                       "(%2 lines; from %3). Restore it?",
                                       nullptr, pluralCount)
        .arg(when, lines, QString::fromStdString(summary.from));
}

// What of the journal could not be read, for the question to say; empty when all of it could.
QString DamageNotice(const JournalContents& contents) {
    if (!contents.CutShort()) {
        return {};
    }
    const QLocale locale;
    //: %1 is where the damage begins, %2 the journal's size, both in bytes.
    return QCoreApplication::translate("RestoreUnsavedText",
                                       "Part of the unsaved text could not be read back: its "
                                       "journal is damaged from byte %1 of %2 on, and only what "
                                       "came before is restored.")
        .arg(locale.toString(static_cast<qulonglong>(contents.unreadFrom)),
             locale.toString(static_cast<qulonglong>(contents.unreadFrom + contents.unreadBytes)));
}

bool Asked(TForm1& form, const QString& question, const QString& notice) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, &form.Window());
    box.setDefaultButton(QMessageBox::Yes);
    box.setInformativeText(notice);
    return box.exec() == QMessageBox::Yes;
}

enum class AfterCutOffSave { Both, OldFileOnly, Neither };

// Both the text the user had and the file's old content can come back; the copy stays where the
// question says unless the old content is put back.
AfterCutOffSave AskAfterCutOffSave(TForm1& form, const InterruptedSave& save,
                                   const QString& notice) {
    //: %1 is the file that was being saved, %2 the file its old content is kept in.
    const QString question =
        QCoreApplication::translate(
            "RestoreUnsavedText",
            "Quirlpad ended while it was saving %1, before the save was finished, so the file may "
            "hold only part of the new text. Its old content is kept in %2. Restore the unsaved "
            "text in the window, and the old content in the file?")
            .arg(QString::fromStdString(save.path),
                 QDir::toNativeSeparators(QString::fromStdString(save.keptCopy)));
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::NoButton, &form.Window());
    box.setInformativeText(notice);
    QPushButton* both = box.addButton(
        QCoreApplication::translate("RestoreUnsavedText", "Restore &Both"), QMessageBox::YesRole);
    QPushButton* oldFile =
        box.addButton(QCoreApplication::translate("RestoreUnsavedText", "Old &File Only"),
                      QMessageBox::ActionRole);
    QPushButton* neither = box.addButton(
        QCoreApplication::translate("RestoreUnsavedText", "&Neither"), QMessageBox::NoRole);
    box.setDefaultButton(both);
    box.setEscapeButton(neither);
    box.exec();
    if (box.clickedButton() == both) {
        return AfterCutOffSave::Both;
    }
    return box.clickedButton() == oldFile ? AfterCutOffSave::OldFileOnly : AfterCutOffSave::Neither;
}

void Restore(TForm1& form, const JournalSummary& summary, const std::vector<JournalRecord>& records,
             const std::optional<InterruptedSave>& save) {
    TextDocument& text = form.RichEdit1->Document();
    DocumentReplay target(text);
    const std::size_t lastChange = Replay(records, target, save);
    text.ForgetUndoHistory();
    form.RichEdit1->View().MoveCaretTo(lastChange);
    form.CurrentFileName = summary.name;
}

// Returns whether a text was restored.
bool OfferAfterCutOffSave(TForm1& form, const JournalContents& contents,
                          const InterruptedSave& save) {
    const AfterCutOffSave answer = AskAfterCutOffSave(form, save, DamageNotice(contents));
    if (answer == AfterCutOffSave::Neither) {
        return false;
    }
    GiveBackOldContent(save);
    if (answer == AfterCutOffSave::OldFileOnly) {
        return false;
    }
    Restore(form, Summarize(contents.records, save), contents.records, save);
    return true;
}

// Returns whether a text was restored, which ends the offers. An error is shown, after the
// journal that caused it is removed; a cancelled load keeps it.
bool Offer(TForm1& form, AbandonedJournal& journal) {
    try {
        const JournalContents contents = DecodeJournal(journal.Bytes());
        const std::string keptCopy = KeptCopyOf(journal.Path());
        const std::optional<InterruptedSave> save = FindInterruptedSave(contents.records, keptCopy);
        if (save && !save->keptCopy.empty()) {
            const bool restored = OfferAfterCutOffSave(form, contents, *save);
            journal.Remove();
            return restored;
        }
        // A save that was done no longer needs the old content.
        RemoveKeptCopy(journal.Path());
        const JournalSummary summary = Summarize(contents.records, save);
        if (!summary.unsaved || !Asked(form, Question(journal, summary), DamageNotice(contents))) {
            journal.Remove();
            return false;
        }
        Restore(form, summary, contents.records, save);
        journal.Remove();
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& error) {
        journal.Remove();
        throw Exception(FilledIn(
            Translated("RestoreUnsavedText", "The unsaved text kept in %1 cannot be restored. %2"),
            {journal.Path(), error.Message()}));
    }
}

} // namespace

void RestoreUnsavedText(TForm1& form, const std::string& folder) {
    for (AbandonedJournal& journal : AbandonedJournal::In(folder)) {
        bool restored = false;
        // The flag stays false when Offer throws, so a failed restore does not count as the one
        // that ends the offers.
        Guarded([&form, &journal, &restored] { restored = Offer(form, journal); });
        if (restored) {
            return;
        }
    }
}
