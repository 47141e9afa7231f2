#include "RestoreUnsavedText.h"

#include "Form_main.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "journal/DocumentReplay.h"
#include "journal/JournalFolder.h"
#include "runtime/Guarded.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>
#include <climits>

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

bool Asked(TForm1& form, const QString& question) {
    return QMessageBox::question(&form.Window(), QCoreApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void Restore(TForm1& form, const JournalSummary& summary,
             const std::vector<JournalRecord>& records) {
    TextDocument& text = form.RichEdit1->Document();
    DocumentReplay target(text);
    const std::size_t lastChange = Replay(records, target);
    text.ForgetUndoHistory();
    form.RichEdit1->View().MoveCaretTo(lastChange);
    form.CurrentFileName = summary.name;
}

// Returns whether a text was restored, which ends the offers. An error is shown, after the
// journal that caused it is removed; a cancelled load keeps it.
bool Offer(TForm1& form, AbandonedJournal& journal) {
    try {
        const JournalContents contents = DecodeJournal(journal.Bytes());
        const JournalSummary summary = Summarize(contents.records);
        if (!summary.unsaved || !Asked(form, Question(journal, summary))) {
            journal.Remove();
            return false;
        }
        Restore(form, summary, contents.records);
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
        Guarded([&form, &journal, &restored] { restored = Offer(form, journal); });
        if (restored) {
            return;
        }
    }
}
