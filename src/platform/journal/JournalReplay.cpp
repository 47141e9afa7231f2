/*
 * Rebuilds unsaved text from a journal's records, and tells beforehand what they hold. Summarize
 * and Replay both start from the last record that gives a whole text or names a file. Replay loads
 * that into the target, then applies the later changes in order, each checked against the text as
 * the earlier ones left it. A record that does not fit raises Exception, and the changes made
 * before it stay in the target.
 */
#include "JournalReplay.h"

#include "document/Checksum.h"
#include "document/FileStamp.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <algorithm>
#include <cstring>

namespace {

using Kind = JournalRecord::Kind;

bool IsOrigin(const JournalRecord& record) {
    return record.kind == Kind::Text || record.kind == Kind::File || record.kind == Kind::Snapshot;
}

bool IsChange(const JournalRecord& record) {
    return record.kind == Kind::Insert || record.kind == Kind::Delete ||
           record.kind == Kind::Substitute;
}

// Where the text last came from: everything before is superseded.
std::vector<JournalRecord>::const_iterator LastOrigin(const std::vector<JournalRecord>& records) {
    // The search runs from the end, and base() points one past the element found, hence the step
    // back: with origins at 1 and 3, base() stands at 4 and the result at 3.
    const auto found = std::find_if(records.rbegin(), records.rend(), IsOrigin);
    return found == records.rend() ? records.end() : std::prev(found.base());
}

void RequireFits(bool fits) {
    if (!fits) {
        throw Exception(Translated("Journal", "The journal does not fit the text it describes; "
                                              "what came before that place was restored."));
    }
}

void LoadOrigin(const JournalRecord& origin, ReplayTarget& target) {
    if (origin.kind != Kind::File) {
        target.SetText(origin.bytes);
        return;
    }
    const std::string& path = origin.file.path;
    // The stamp is compared before the load, so a file that changed or is gone is refused while
    // the target is still untouched.
    if (FileStamp::Of(path) != origin.file.stamp) {
        throw Exception(FilledIn(Translated("Journal", "The unsaved text was made from %1, which "
                                                       "has changed or is gone since; nothing "
                                                       "was restored."),
                                 {path}));
    }
    target.LoadFile(path, origin.file.encoding);
    // Catches a file whose stamp matches but whose text differs; the positions in the later
    // records would then point at the wrong bytes. The sum is of the text as loaded, so it has to
    // wait for the load.
    if (Checksum::Of(target.Text()) != origin.file.checksum) {
        throw Exception(FilledIn(Translated("Journal", "The unsaved text was made from %1, which "
                                                       "holds another text now; nothing was "
                                                       "restored."),
                                 {path}));
    }
}

} // namespace

JournalSummary Summarize(const std::vector<JournalRecord>& records) {
    JournalSummary summary;
    const auto origin = LastOrigin(records);
    if (origin == records.end()) {
        return summary;
    }
    // A snapshot is unsaved text by itself; any other origin needs at least one change after it.
    summary.unsaved =
        origin->kind == Kind::Snapshot || std::any_of(origin, records.end(), IsChange);
    // Every State record counts, even one before the origin, and the last one wins.
    for (const JournalRecord& record : records) {
        if (record.kind == Kind::State) {
            summary.lines = record.length;
            summary.name = record.bytes;
        }
    }
    summary.from = origin->kind == Kind::File ? origin->file.path : summary.name;
    return summary;
}

std::size_t Replay(const std::vector<JournalRecord>& records, ReplayTarget& target) {
    const auto origin = LastOrigin(records);
    if (origin == records.end()) {
        return 0;
    }
    LoadOrigin(*origin, target);
    std::size_t lastChange = 0;
    for (auto record = std::next(origin); record != records.end(); ++record) {
        // Read again for each record, since positions refer to the text as the previous record
        // left it.
        const std::size_t length = target.Text().size();
        switch (record->kind) {
        case Kind::Insert:
            RequireFits(record->position <= length);
            target.Replace(record->position, 0, record->bytes);
            lastChange = record->position + record->bytes.size();
            break;
        case Kind::Delete:
            // Subtracting instead of adding keeps a huge length from wrapping round, and the first
            // test keeps the subtraction from going below zero. In a text of 10 bytes, position 8
            // with length 3 fails, as 3 > 2.
            RequireFits(record->position <= length && record->length <= length - record->position);
            target.Replace(record->position, record->length, {});
            lastChange = record->position;
            break;
        case Kind::Substitute: {
            ByteTable table;
            std::memcpy(table.data(), record->bytes.data(), table.size());
            // The editor's own tables keep the text's shape; one that does not would break the
            // text control's line index and the text's UTF-8, and could not be undone.
            RequireFits(KeepsShapeOf(table, target.Text()));
            // Its undo step inverts it: what it does to bytes the text lacks must not count.
            target.Substitute(NarrowedTo(table, target.Text()));
            break;
        }
        // Only State records come here: no origin can follow the last one.
        default:
            break;
        }
    }
    return lastChange;
}
