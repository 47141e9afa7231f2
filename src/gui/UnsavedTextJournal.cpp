#include "UnsavedTextJournal.h"

#include "Form_main.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "journal/JournalFolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
using Kind = JournalRecord::Kind;

// Below this a journal is not started afresh however much it outgrew its text.
constexpr std::uint64_t kLeastRestart = 1 << 20;
} // namespace

UnsavedTextJournal::UnsavedTextJournal(TForm1& form, const std::string& folder)
    : form_(form) {
    try {
        folder_ = folder.empty() ? JournalFolder() : folder;
        writer_ = std::make_unique<JournalWriter>(folder_);
        writer_->Append(JournalRecord::Whole(Kind::Text, form.RichEdit1->Document().Text()));
        stateWritten_ = State();
        writer_->Append(stateWritten_);
    } catch (const Exception& error) {
        writer_.reset();
        SayNotKept(error.Message());
    }
    form.RichEdit1->Document().SetChangeFollower(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { sessionEnded_ = true; });
    connect(&keepUp_, &QTimer::timeout, this, [this] { KeepUp(); });
    keepUp_.start(1000);
}

// A journal made for the same window since follows it now.
UnsavedTextJournal::~UnsavedTextJournal() {
    if (form_.RichEdit1->Document().ChangeFollower() == this) {
        form_.RichEdit1->Document().SetChangeFollower(nullptr);
    }
}

void UnsavedTextJournal::DiscardUnlessSessionEnded() {
    if (writer_ && !sessionEnded_) {
        writer_->Discard();
        writer_.reset();
    }
}

void UnsavedTextJournal::Append(const JournalRecord& record) {
    if (writer_) {
        writer_->Append(record);
    }
}

void UnsavedTextJournal::Inserted(std::size_t position, std::string_view bytes) {
    if (writer_) {
        writer_->AppendInsert(position, bytes);
    }
}

void UnsavedTextJournal::Deleted(std::size_t position, std::size_t length) {
    Append(JournalRecord::Delete(position, length));
}

void UnsavedTextJournal::Substituted(const ByteTable& table) {
    Append(JournalRecord::Substitute(table));
}

void UnsavedTextJournal::SubstitutedInPage(const ByteTable& table) {
    Append(JournalRecord::SubstituteInPage(table));
}

void UnsavedTextJournal::SubstitutedIn(const ByteTable& table,
                                       const std::vector<TextRange>& parts) {
    Append(JournalRecord::SubstituteIn(table, parts));
}

void UnsavedTextJournal::Replaced(std::string_view text) {
    Append(JournalRecord::Whole(Kind::Snapshot, text));
}

// What came before no longer matters: the file holds the text.
void UnsavedTextJournal::BecameFile(const FileOrigin& file) {
    if (writer_) {
        stateWritten_ = State();
        writer_->StartAfresh({JournalRecord::FromFile(file), stateWritten_});
    }
}

// Known on the disk before the file is touched, the save is found by the next start if the
// program ends part-way, and the old content of a file written in place is kept by the journal.
std::string UnsavedTextJournal::Saving(const FileOrigin& file) {
    if (!writer_ || !writer_->AppendDurably(JournalRecord::Saving(file))) {
        return {};
    }
    return KeptCopyOf(writer_->Path());
}

void UnsavedTextJournal::SaveFailed() {
    Append(JournalRecord::SaveFailed());
}

JournalRecord UnsavedTextJournal::State() const {
    return JournalRecord::State(form_.RichEdit1->View().LineCount(), form_.CurrentFileName);
}

// Once a second: how the window stands, whether the journal still gets written, and a fresh
// start from the text when the changes outgrew it. Typing is told only once its insertion is
// in, which may wait for the next change.
void UnsavedTextJournal::KeepUp() {
    if (!writer_) {
        return;
    }
    // A journal that stopped short of the text would offer an old text after a crash.
    if (writer_->Failed()) {
        SayNotKept(
            FilledIn(Translated("UnsavedTextJournal", "%1 cannot be written"), {writer_->Path()}));
        writer_->Discard();
        writer_.reset();
        return;
    }
    form_.RichEdit1->View().TellPendingEdit();
    const JournalRecord state = State();
    // Asking for the text itself would gather it in one piece, which costs a move of the text
    // after the caret; its length costs nothing.
    // Twice the text: a large paste into a small text is a journal as large as the text, which a
    // snapshot would only copy again.
    if (writer_->Size() >
        2 * std::max<std::uint64_t>(form_.RichEdit1->View().Length(), kLeastRestart)) {
        stateWritten_ = state;
        // Moved, not listed: a list's records would be copied, the whole text with them.
        std::vector<JournalRecord> fresh;
        fresh.push_back(JournalRecord::Whole(Kind::Snapshot, form_.RichEdit1->Document().Text()));
        fresh.push_back(state);
        writer_->StartAfresh(std::move(fresh));
    } else if (state != stateWritten_) {
        stateWritten_ = state;
        writer_->Append(state);
    }
}

void UnsavedTextJournal::SayNotKept(const std::string& reason) {
    if (std::exchange(saidNotKept_, true)) {
        return;
    }
    form_.StatusBar1->Say(
        QCoreApplication::translate("UnsavedTextJournal", "Unsaved text is not being kept: %1.")
            .arg(QString::fromStdString(reason)));
}
