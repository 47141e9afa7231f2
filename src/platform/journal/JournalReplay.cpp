#include "JournalReplay.h"

#include "document/Checksum.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "files/FileStamp.h"
#include "files/PathName.h"
#include "files/PlainTextFile.h"
#include "files/PlainTextSave.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

using Kind = JournalRecord::Kind;
using Records = std::vector<JournalRecord>;

bool IsOrigin(const JournalRecord& record) {
    return record.kind == Kind::Text || record.kind == Kind::File || record.kind == Kind::Snapshot;
}

bool IsChange(const JournalRecord& record) {
    return record.kind == Kind::Insert || record.kind == Kind::Delete ||
           record.kind == Kind::Substitute || record.kind == Kind::SubstituteIn ||
           record.kind == Kind::SubstituteInPage;
}

// Parts as a selection gives them: not empty, in order, apart, within the text.
bool InOrderWithin(const std::vector<TextRange>& parts, std::size_t length) {
    std::size_t end = 0;
    for (const TextRange& part : parts) {
        if (part.from < end || part.to <= part.from || part.to > length) {
            return false;
        }
        end = part.to;
    }
    return !parts.empty();
}

bool IsKind(const JournalRecord& record, Kind kind) {
    return record.kind == kind;
}

// Where the text last came from: everything before is superseded.
Records::const_iterator LastOrigin(const Records& records) {
    const auto found = std::find_if(records.rbegin(), records.rend(), IsOrigin);
    return found == records.rend() ? records.end() : std::prev(found.base());
}

// The last save begun after the origin, unless it failed.
Records::const_iterator LastSave(const Records& records) {
    const auto origin = LastOrigin(records);
    if (origin == records.end()) {
        return records.end();
    }
    const auto last = std::find_if(records.rbegin(), std::make_reverse_iterator(origin),
                                   [](const JournalRecord& r) { return IsKind(r, Kind::Saving); });
    if (last == std::make_reverse_iterator(origin)) {
        return records.end();
    }
    const auto save = std::prev(last.base());
    const bool failed = std::any_of(
        save, records.end(), [](const JournalRecord& r) { return IsKind(r, Kind::SaveFailed); });
    return failed ? records.end() : save;
}

// Where the text starts from: a save that was done, else where it last came from.
Records::const_iterator StartOf(const Records& records,
                                const std::optional<InterruptedSave>& save) {
    return save && save->completed ? LastSave(records) : LastOrigin(records);
}

// Whether the file, read as the editor reads it, holds the text with that checksum.
bool FileHolds(const FileOrigin& file) {
    try {
        PlainTextReader reader(file.path);
        if (file.encoding) {
            reader.ReadAs(*file.encoding);
        }
        reader.Measure();
        Checksum sum;
        reader.ReadAll([&sum](std::string_view piece) { sum.Feed(piece); });
        return sum.Value() == file.checksum;
    } catch (const Exception&) {
        return false;
    }
}

void RequireFits(bool fits) {
    if (!fits) {
        throw Exception(Translated("Journal", "The journal does not fit the text it describes; "
                                              "what came before that place was restored."));
    }
}

bool SameFileNow(const FileStamp& stamp, const std::string& path) {
    const std::optional<FileStamp> now = FileStamp::Of(path);
    return now && now->SameFileAs(stamp);
}

// After a save in place that was cut off, the file had its old content put back: written
// again, it holds the same text.
bool PutBackSince(const FileOrigin& origin, const std::optional<InterruptedSave>& save) {
    return save && !save->keptCopy.empty() && SameFileNow(origin.stamp, save->path);
}

void LoadFileOrigin(const FileOrigin& file, ReplayTarget& target, bool stampCounts) {
    if (stampCounts && FileStamp::Of(file.path) != file.stamp) {
        throw Exception(FilledIn(Translated("Journal", "The unsaved text was made from %1, which "
                                                       "has changed or is gone since; nothing "
                                                       "was restored."),
                                 {file.path}));
    }
    target.LoadFile(file.path, file.encoding);
    if (Checksum::Of(target.Text()) != file.checksum) {
        throw Exception(FilledIn(Translated("Journal", "The unsaved text was made from %1, which "
                                                       "holds another text now; nothing was "
                                                       "restored."),
                                 {file.path}));
    }
}

void LoadOrigin(const JournalRecord& origin, ReplayTarget& target,
                const std::optional<InterruptedSave>& save) {
    switch (origin.kind) {
    case Kind::Saving:
        LoadFileOrigin(origin.file, target, false);
        break;
    case Kind::File:
        LoadFileOrigin(origin.file, target, !PutBackSince(origin.file, save));
        break;
    default:
        target.SetText(origin.bytes);
        break;
    }
}

// Lines as the text control counts them: CR LF, a lone CR and a lone LF each end one.
std::size_t LinesOf(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    }
    return lines;
}

// The lines of a text of its own as the changes leave it; ciphers keep every line break.
std::size_t LinesAfter(Records::const_iterator origin, Records::const_iterator end) {
    std::string text = origin->bytes;
    for (auto record = std::next(origin); record != end; ++record) {
        if (record->kind == Kind::Insert && record->position <= text.size()) {
            text.insert(record->position, record->bytes);
        } else if (record->kind == Kind::Delete && record->position <= text.size()) {
            text.erase(record->position, record->length);
        }
    }
    return LinesOf(text);
}

} // namespace

std::optional<InterruptedSave> FindInterruptedSave(const Records& records,
                                                   const std::string& keptCopy) {
    const auto save = LastSave(records);
    if (save == records.end()) {
        return std::nullopt;
    }
    InterruptedSave found{save->file.path, FileHolds(save->file), {}};
    if (!found.completed) {
        if (!QFileInfo::exists(PathName(keptCopy))) {
            // Not begun, or a new file that never took the old one's place: the file is whole.
            return std::nullopt;
        }
        found.keptCopy = keptCopy;
    }
    return found;
}

void GiveBackOldContent(const InterruptedSave& save) {
    PutBackOldContent(save.keptCopy, save.path);
}

JournalSummary Summarize(const Records& records, const std::optional<InterruptedSave>& save) {
    JournalSummary summary;
    const auto origin = StartOf(records, save);
    if (origin == records.end()) {
        return summary;
    }
    summary.unsaved =
        origin->kind == Kind::Snapshot || std::any_of(origin, records.end(), IsChange);
    for (const JournalRecord& record : records) {
        if (record.kind == Kind::State) {
            summary.lines = record.length;
            summary.name = record.bytes;
        }
    }
    const bool fromFile = origin->kind == Kind::File || origin->kind == Kind::Saving;
    summary.from = fromFile ? origin->file.path : summary.name;
    if (!fromFile) {
        summary.lines = LinesAfter(origin, records.end());
    }
    return summary;
}

std::size_t Replay(const Records& records, ReplayTarget& target,
                   const std::optional<InterruptedSave>& save) {
    const auto origin = StartOf(records, save);
    if (origin == records.end()) {
        return 0;
    }
    LoadOrigin(*origin, target, save);
    std::size_t lastChange = 0;
    for (auto record = std::next(origin); record != records.end(); ++record) {
        const std::size_t length = target.Text().size();
        switch (record->kind) {
        case Kind::Insert:
            RequireFits(record->position <= length);
            target.Replace(record->position, 0, record->bytes);
            lastChange = record->position + record->bytes.size();
            break;
        case Kind::Delete:
            RequireFits(record->position <= length && record->length <= length - record->position);
            target.Replace(record->position, record->length, {});
            lastChange = record->position;
            break;
        case Kind::Substitute:
        case Kind::SubstituteIn: {
            const ByteTable table = record->Table();
            // The editor's own tables keep the text's shape; one that does not would break the
            // text control's line index and the text's UTF-8, and could not be undone.
            RequireFits(KeepsShapeOf(table, target.Text()));
            // Its undo step inverts it: what it does to bytes the text lacks must not count.
            const ByteTable narrowed = NarrowedTo(table, target.Text());
            if (record->kind == Kind::Substitute) {
                target.Substitute(narrowed);
                break;
            }
            const std::vector<TextRange> parts = record->Parts();
            RequireFits(InOrderWithin(parts, length));
            target.SubstituteIn(narrowed, parts);
            break;
        }
        case Kind::SubstituteInPage:
            RequireFits(target.SubstituteInPage(record->Table()));
            break;
        default:
            break;
        }
    }
    return lastChange;
}
