#pragma once

#include "document/TextChanges.h"
#include "journal/JournalWriter.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

class TForm1;

// Keeps the main window's text in a journal while the program runs: where it came from, then
// every change, so that a crash, a kill or the end of the desktop session gives it back at the
// next start. Close discards it, as it discards the text. A journal that cannot be made or
// written is said once in the status bar, and editing goes on.
class UnsavedTextJournal : public QObject, public TextChanges {
public:
    // In the folder given, or else in the usual one.
    UnsavedTextJournal(TForm1& form, const std::string& folder = {});
    ~UnsavedTextJournal() override;

    // Where the journals are; empty when there is no such place.
    const std::string& Folder() const { return folder_; }

    // After the user's Close; not when the desktop session ended.
    void DiscardUnlessSessionEnded();

    void Inserted(std::size_t position, std::string_view bytes) override;
    void Deleted(std::size_t position, std::size_t length) override;
    void Substituted(const ByteTable& table) override;
    void SubstitutedInPage(const ByteTable& table) override;
    void SubstitutedIn(const ByteTable& table, const std::vector<TextRange>& parts) override;
    void Replaced(std::string_view text) override;
    void BecameFile(const FileOrigin& file) override;
    std::string Saving(const FileOrigin& file) override;
    void SaveFailed() override;

private:
    void Append(const JournalRecord& record);
    JournalRecord State() const;
    void KeepUp();
    void SayNotKept(const std::string& reason);

    TForm1& form_;
    std::string folder_;
    std::unique_ptr<JournalWriter> writer_;
    QTimer keepUp_;
    JournalRecord stateWritten_;
    bool sessionEnded_ = false;
    bool saidNotKept_ = false;
};
