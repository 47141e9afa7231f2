#include "RestoreUnsavedText.h"

#include "Form_main.h"
#include "errors/Exceptions.h"
#include "journal/DocumentReplay.h"
#include "journal/JournalFolder.h"
#include "runtime/Guarded.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>

namespace {

QString Question(const AbandonedJournal& journal, const JournalSummary& summary) {
    const QString when = QDateTime::fromMSecsSinceEpoch(journal.ModifiedNs() / 1'000'000)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString from = summary.from.empty()
                             ? QStringLiteral("typed")
                             : QStringLiteral("from %1").arg(QString::fromStdString(summary.from));
    return QStringLiteral("Quirlpad ended without closing on %1, with unsaved text (%2 lines; %3). "
                          "Restore it?")
        .arg(when)
        .arg(summary.lines)
        .arg(from);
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
        throw Exception("The unsaved text kept in " + journal.Path() + " cannot be restored. " +
                        error.Message());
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
