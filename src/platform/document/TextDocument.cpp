/*
 * Joins the text in the view to the file it came from, and gives it out or takes it in as UTF-8 or
 * as the bytes of its code page. New content is first tried as a byte substitution, which keeps
 * the undo history and costs little, and replaces text only when that fails. `changes_` goes up
 * with each change told here, and the page length and the mark that the text was read from its
 * page hold only while their own counts equal it. Typing the view has not told yet must therefore
 * be told before those counts are compared. A follower, when there is one, hears of changes, loads
 * and saves.
 */
#include "TextDocument.h"

#include "Checksum.h"
#include "PageBytes.h"
#include "PageSubstitution.h"
#include "PiecesAhead.h"
#include "TextWork.h"
#include "codepages/CodePage.h"
#include "encodings/Utf8.h"
#include "files/FileStamp.h"
#include "files/PathName.h"
#include "files/PlainTextFile.h"
#include "files/PlainTextSave.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <optional>

namespace {
QString ReadingLabel(const std::string& path) {
    return QCoreApplication::translate("Document", "Reading %1\u2026").arg(PathName(path));
}

QString SavingLabel(const std::string& path) {
    return QCoreApplication::translate("Document", "Saving %1\u2026").arg(PathName(path));
}
} // namespace

TextDocument::TextDocument(TextView& view)
    : view_(view)
    , history_(view,
               [this](const ByteTable& table, const std::vector<TextRange>& parts, bool inPage) {
                   changedSinceFile_ = true;
                   // A substitution keeps the number of bytes.
                   const bool lengthKnown = pageLengthAt_ == changes_;
                   // The comparison above has to come before this. A page length known at change 7
                   // is carried on to change 8 when the substitution was in the page; one made on
                   // the UTF-8 bytes leaves it out of date, to be measured again when asked for.
                   ++changes_;
                   if (inPage && lengthKnown) {
                       pageLengthAt_ = changes_;
                   }
                   if (inPage) {
                       // The new text was decoded from page bytes, so it counts as read from the
                       // page, which spares SubstitutableInPage a scan.
                       readFromPageAt_ = changes_;
                   }
                   if (follower_ == nullptr) {
                       return;
                   }
                   if (inPage) {
                       follower_->SubstitutedInPage(table);
                   } else if (parts.empty()) {
                       follower_->Substituted(table);
                   } else {
                       follower_->SubstitutedIn(table, parts);
                   }
               }) {
    view_.SetOnEdit([this](const TextEdit& edit) { TellEdit(edit); });
}

void TextDocument::LoadFile(const std::string& path, std::optional<FileEncoding> encoding) {
    PlainTextReader reader(path);
    if (encoding) {
        reader.ReadAs(*encoding);
    }
    const QString label = ReadingLabel(path);
    // Sized exactly, the new text never grows; growing would copy the whole text.
    PlainTextReader::TextShape shape{};
    LongWork::Run(label, [&reader, &shape](WorkProgress& progress) {
        // Twice the file's size, since the file is gone through once to measure it and once to
        // read it.
        progress.SetTotal(2 * reader.FileSize());
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        shape = reader.Measure();
    });
    TextView::NewText text(view_, shape.size, shape.utf8, Aside(label));
    Checksum sum;
    LongWork::Run(label, [&reader, &text, &sum](WorkProgress& progress) {
        // The callback set for measuring refers to the first run's progress, so this one has to
        // take its place before more is read.
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        // The new text grows on a thread of its own while the next pieces are read.
        PiecesHandedOn growing([&text](const std::string& piece) { text.Append(piece); });
        // The sum is taken over the pieces the text is built from, in order, on the reading
        // thread. If reading raises, the destructor of `growing` joins its thread before `text`
        // can go away.
        reader.ReadAll([&growing, &sum](std::string_view piece) {
            sum.Feed(piece);
            growing.Hand(piece);
        });
        // Waits for the last pieces and raises what Append raised; the destructor alone would wait
        // but drop the failure.
        growing.Finish();
    });
    // Both long runs are over by now, so a failed or cancelled read has left `origin_` and the
    // flags below as they were.
    ShowNewText(text);
    origin_.Loaded(path, reader.Encoding());
    bytesNotUtf8_ = shape.notUtf8;
    changedSinceFile_ = false;
    loadedPath_ = path;
    // Needs `origin_` to hold the new encoding already, because MultiByteCodePage reads it from
    // there.
    HoldCharactersOf(reader.Encoding());
    if (const auto page = MultiByteCodePage(); page && !page->Stateful()) {
        pageLength_ = shape.pageBytes;
        // ShowNewText has raised `changes_`, so the counts are taken after it. For a page with
        // shifts the length is left to PageTextLength to measure.
        pageLengthAt_ = changes_;
        readFromPageAt_ = changes_;
    }
    TellBecameFile(path, sum.Value());
    if (onLoaded_) {
        onLoaded_();
    }
}

void TextDocument::HoldCharactersOf(FileEncoding encoding) {
    if (const auto multiByte = MultiByteCodePage()) {
        // Inside an ISO-2022 run a byte that forms no pair stands in for itself whatever it is.
        std::vector<std::pair<char32_t, unsigned char>> standIns;
        for (int byte = multiByte->Stateful() ? 0 : 0x80; byte < 256; ++byte) {
            // The byte is added to U+F700: 0x80 is shown as U+F780 and 0xFF as U+F7FF.
            standIns.emplace_back(0xF700 + byte, static_cast<unsigned char>(byte));
        }
        // Shared, so that the callback handed to the view keeps the encoder alive after this
        // method returns.
        auto encoder = std::make_shared<MultiBytePageEncoder>(*multiByte);
        view_.SetHeldCharacters(
            multiByte->Name(), [encoder](char32_t c) { return encoder->Holds(c); }, standIns);
        return;
    }
    const auto page = encoding.form == FileEncoding::Form::CodePage
                          ? CodePage::Numbered(encoding.codePage)
                          : std::nullopt;
    if (!page) {
        // Takes away what an earlier file's code page had set.
        view_.SetHeldCharacters({}, {}, {});
        return;
    }
    std::vector<std::pair<char32_t, unsigned char>> standIns;
    for (int byte = 0x80; byte < 256; ++byte) {
        const char32_t c = page->CharacterOf(static_cast<unsigned char>(byte));
        if (IsStandIn(c)) {
            standIns.emplace_back(c, static_cast<unsigned char>(byte));
        }
    }
    auto encoder = std::make_shared<CodePageEncoder>(*page);
    view_.SetHeldCharacters(
        page->Name(), [encoder](char32_t c) { return encoder->Holds(c); }, standIns);
}

// Cancel stops the save up to the moment the new content takes the old file's place; a Cancel
// after that is refused, and the user told it came too late. The follower learns of the save
// before the file is touched, so that a save cut off by the end of the program is known.
void TextDocument::SaveFile(const std::string& path) {
    // Typing not told yet is in the file; told after it, it would count twice.
    view_.TellPendingEdit();
    const std::string_view text = Text();
    const FileEncoding encoding = origin_.Encoding();
    // Asked before the save puts new content under that path.
    const bool overLoadedFile = origin_.IsLoadedFile(path);
    const QString label = SavingLabel(path);
    std::uint32_t checksum = 0;
    std::string keptCopy;
    // Without a follower the sum stays 0, which does no harm because TellBecameFile hands it to
    // nobody then.
    if (follower_ != nullptr) {
        LongWork::Run(label, [text, &checksum](WorkProgress& progress) {
            progress.SetTotal(text.size());
            checksum = Checksum::OfSideBySide(
                text, [&progress](std::size_t bytes) { progress.Advance(bytes); });
        });
        // The stamp is left empty, as the file is not written yet. This stands outside the `try`:
        // a Cancel during the sum means that no save was announced, so SaveFailed is not due.
        keptCopy = follower_->Saving({path, {}, checksum, encoding});
    }
    std::optional<FileStamp> written;
    try {
        LongWork::Run(label, [&](WorkProgress& progress) {
            progress.SetTotal(text.size());
            const SaveProgress told{[&progress](std::size_t n) { progress.Advance(n); },
                                    [&progress] {
                                        progress.PassPointOfNoReturn(QCoreApplication::translate(
                                            "Document", "Too late to cancel: the file is saved."));
                                    }};
            SavePlainTextFile(path, text, encoding, told, keptCopy);
            written = FileStamp::Of(path);
        });
    } catch (...) {
        // A Cancel arrives here as an exception too, so the follower hears of it just as of an
        // error.
        if (follower_ != nullptr) {
            follower_->SaveFailed();
        }
        throw;
    }
    RememberSaved(path, written, overLoadedFile, checksum);
}

void TextDocument::RememberSaved(const std::string& path, const std::optional<FileStamp>& written,
                                 bool overLoadedFile, std::uint32_t checksum) {
    // With no file found under that name after the save, the origin and the changed flag stay as
    // they were.
    if (!written) {
        return;
    }
    origin_.Saved(*written, overLoadedFile);
    changedSinceFile_ = false;
    TellBecameFile(path, checksum);
}

void TextDocument::TellBecameFile(const std::string& path, std::uint32_t checksum) {
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    if (follower_ != nullptr && stamp) {
        // The encoding comes from `origin_`, so callers bring that up to date first.
        follower_->BecameFile({path, *stamp, checksum, origin_.Encoding()});
    }
}

void TextDocument::CopyText(char* buffer, std::size_t size) const {
    if (size == 0) {
        return;
    }
    // One byte is kept for the closing zero: a size of 5 takes 4 bytes of a longer text and puts
    // the zero at index 4. The cut may fall inside a UTF-8 character.
    const std::string_view text = Text().substr(0, size - 1);
    LongWork::Run(TextWorkLabel(), [text, buffer](WorkProgress& progress) {
        progress.SetTotal(text.size());
        char* to = buffer;
        ForEachPiece(text, progress, [&to](std::string_view piece) {
            to = std::copy(piece.begin(), piece.end(), to);
        });
    });
    buffer[text.size()] = '\0';
}

// The new text is built whole before it replaces the old one, so a failure (memory runs out) or
// a Cancel leaves the text as it was.
void TextDocument::SetText(std::string_view text) {
    if (SubstituteInPlace(text)) {
        return;
    }
    bool utf8 = false;
    LongWork::Run(TextWorkLabel(), [text, &utf8](WorkProgress& progress) {
        // The text is gone through twice, to check it and to copy it, because NewText wants to
        // know beforehand whether it is valid UTF-8.
        progress.SetTotal(2 * text.size());
        Utf8Checker checker;
        ForEachPiece(text, progress, [&checker](std::string_view piece) { checker.Feed(piece); });
        utf8 = checker.Valid();
    });
    TextView::NewText newText(view_, text.size(), utf8, Aside(TextWorkLabel()));
    LongWork::Run(TextWorkLabel(), [text, &newText](WorkProgress& progress) {
        ForEachPiece(text, progress, [&newText](std::string_view piece) { newText.Append(piece); });
    });
    ShowNewText(newText);
    changedSinceFile_ = true;
    if (follower_ != nullptr) {
        follower_->Replaced(text);
    }
}

std::optional<MultiBytePage> TextDocument::MultiByteCodePage() const {
    const FileEncoding encoding = origin_.Encoding();
    // Callers take no value to mean that the text's own bytes are the ones to work on.
    return IsMultiByteCodePage(encoding) ? MultiBytePage::Numbered(encoding.codePage)
                                         : std::nullopt;
}

std::size_t TextDocument::PageTextLength() const {
    const auto page = MultiByteCodePage();
    if (!page) {
        return view_.Length();
    }
    // Telling pending typing raises `changes_`, so it has to come before the comparison.
    view_.TellPendingEdit();
    if (pageLengthAt_ != changes_) {
        const std::string_view text = Text();
        std::size_t length = 0;
        LongWork::Run(TextWorkLabel(), [text, page, &length](WorkProgress& progress) {
            progress.SetTotal(text.size());
            // Encodes merely to count. If the page lacks a character this raises, and the
            // remembered length and its count stay untouched.
            EncodeInPage(text, *page, progress,
                         [&length](std::string_view bytes) { length += bytes.size(); });
        });
        pageLength_ = length;
        pageLengthAt_ = changes_;
    }
    return pageLength_;
}

void TextDocument::CopyPageText(char* buffer, std::size_t size) const {
    const auto page = MultiByteCodePage();
    if (!page) {
        CopyText(buffer, size);
        return;
    }
    if (size == 0) {
        return;
    }
    const std::string_view text = Text();
    std::size_t n = 0;
    LongWork::Run(TextWorkLabel(), [text, page, buffer, size, &n](WorkProgress& progress) {
        progress.SetTotal(text.size());
        EncodeInPage(text, *page, progress, [buffer, size, &n](std::string_view bytes) {
            // `n` never passes size - 1, so the subtraction cannot wrap. With a size of 10 and two
            // pieces of 6 bytes, 6 and then 3 are taken and the zero goes to index 9. Encoding
            // goes on after the buffer is full, so a character the page lacks raises even beyond
            // the cut.
            const std::size_t taken = std::min(bytes.size(), size - 1 - n);
            std::copy_n(bytes.data(), taken, buffer + n);
            n += taken;
        });
    });
    buffer[n] = '\0';
}

void TextDocument::SetPageText(std::string_view bytes) {
    const auto page = MultiByteCodePage();
    if (!page) {
        SetText(bytes);
        return;
    }
    // The check comes first because a substitution can be undone only on a text that its page
    // bytes decode back into. When either fails nothing has changed yet, and the bytes are decoded
    // whole.
    if (SubstitutableInPage(*page) && SubstituteInPage(*page, bytes)) {
        return;
    }
    std::string text;
    LongWork::Run(TextWorkLabel(), [bytes, page, &text](WorkProgress& progress) {
        progress.SetTotal(bytes.size());
        text = DecodedFromPage(bytes, *page, progress);
    });
    ReplaceChangedPart(text);
}

bool TextDocument::SubstitutableInPage(MultiBytePage page) const {
    view_.TellPendingEdit();
    if (readFromPageAt_ == changes_ && !page.Stateful()) {
        return true;
    }
    const std::string_view text = Text();
    bool substitutable = false;
    LongWork::Run(TextWorkLabel(), [text, page, &substitutable](WorkProgress&) {
        substitutable = DecodesBackFromPage(text, page);
    });
    return substitutable;
}

// Bytes a substitution makes of the text's own are put in place piece by piece, with an undo step
// that costs the table; any others replace the text whole.
bool TextDocument::SubstituteInPage(MultiBytePage page, std::string_view bytes) {
    const std::string_view text = Text();
    std::optional<PageSubstitution> substitution;
    LongWork::Run(TextWorkLabel(), [text, page, bytes, &substitution](WorkProgress& progress) {
        substitution = PageSubstitution::Into(text, page, bytes, progress);
    });
    if (!substitution) {
        return false;
    }
    // The plan holds a view of `bytes`, not a copy, so the caller's buffer has to last until this
    // returns.
    history_.ApplyInPage(page, *substitution);
    return true;
}

bool TextDocument::SubstituteInPage(const ByteTable& table) {
    const auto page = MultiByteCodePage();
    // Tried in this order, each failure gives false with the text as it was: no multi-byte page, a
    // text that may not decode back, a table that breaks the shape of its bytes.
    return page && SubstitutableInPage(*page) && history_.ApplyInPage(*page, table);
}

namespace {
// Where a UTF-8 character that covers `at` starts.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    // If C3 A9 became C3 A8, the first difference is at the second byte, and this steps back to C3
    // so that the character is replaced whole. A position at the end of the text stays.
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}
} // namespace

void TextDocument::ReplaceChangedPart(std::string_view text) {
    const std::string_view old = Text();
    const std::size_t shorter = std::min(old.size(), text.size());
    // Going from "abcXdef" to "abcYYdef", the common start is 3 bytes and the common end 3, so the
    // range 3 to 4 gives way to "YY".
    std::size_t prefix = static_cast<std::size_t>(
        std::mismatch(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(shorter), text.begin())
            .first -
        old.begin());
    // Equal texts leave the view alone, so no edit is made.
    if (prefix == old.size() && old.size() == text.size()) {
        return;
    }
    prefix = CharacterStart(old, prefix);
    std::size_t suffix = 0;
    // The bound keeps the common end from overlapping the common start in the shorter text: from
    // "aa" to "aaa" the start takes 2 bytes, the end may take none, and one "a" is inserted at 2.
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
        ++suffix;
    }
    // The common end starts at a character of its own.
    while (suffix > 0 && (static_cast<unsigned char>(old[old.size() - suffix]) & 0xC0) == 0x80) {
        --suffix;
    }
    const TextRange selection = view_.Selection();
    const std::size_t firstLine = view_.FirstVisibleLine();
    view_.ReplaceParts({{prefix, old.size() - suffix}},
                       {text.substr(prefix, text.size() - prefix - suffix)});
    const std::size_t length = view_.Length();
    // The old offsets are put back as numbers, cut to the new length; they do not follow text that
    // moved.
    view_.Select({std::min(selection.from, length), std::min(selection.to, length)});
    view_.ScrollToLine(firstLine);
}

// Asks for no memory but the table's, so it cannot fail half-way.
bool TextDocument::SubstituteInPlace(std::string_view text) {
    const std::string_view old = Text();
    // A table turns one byte into one byte, so texts of different lengths are ruled out without
    // reading them.
    if (old.size() != text.size()) {
        return false;
    }
    std::optional<ByteTable> table;
    LongWork::Run(TextWorkLabel(), [old, text, &table](WorkProgress& progress) {
        progress.SetTotal(old.size());
        table = ShapeKeepingSubstitution(old, text,
                                         [&progress](std::size_t n) { progress.Advance(n); });
    });
    if (!table) {
        return false;
    }
    // An identity table makes no undo step in Apply, yet true is returned, since the text already
    // is what was asked for.
    history_.Apply(*table);
    return true;
}

bool TextDocument::SubstituteSelection(const ByteTable& table) {
    std::vector<TextRange> parts = view_.SelectedParts();
    if (parts.empty()) {
        return false;
    }
    if (const auto page = MultiByteCodePage()) {
        // The whole text selected costs what the whole-text command costs, and stays selected.
        const TextRange selection = view_.Selection();
        // When the table does not suit the whole text this falls through, with nothing changed, to
        // the way that takes any table.
        if (parts.size() == 1 && parts[0] == TextRange{0, view_.Length()} &&
            SubstituteInPage(table)) {
            // Read again, since the characters the new bytes decode to may take more or fewer
            // bytes of UTF-8.
            const std::size_t length = view_.Length();
            // A selection whose `from` lies after its `to` keeps that direction.
            view_.Select(selection.from <= selection.to ? TextRange{0, length}
                                                        : TextRange{length, 0});
            return true;
        }
        SubstitutePageBytesIn(*page, table, parts);
        return true;
    }
    history_.Apply(table, parts);
    // A rectangle is drawn where its corners are, which the new letters' widths move: the same
    // bytes stay selected, so that the same command gives them back.
    if (parts.size() > 1) {
        view_.SelectParts(parts);
    }
    return true;
}

// Each part's bytes in the code page go through the table and are decoded again, in the part's
// place; the new parts stay selected, so that the same command gives the bytes back.
void TextDocument::SubstitutePageBytesIn(MultiBytePage page, const ByteTable& table,
                                         const std::vector<TextRange>& parts) {
    const std::string_view text = Text();
    std::vector<std::string> changed;
    LongWork::Run(TextWorkLabel(), [&](WorkProgress& progress) {
        std::size_t total = 0;
        for (const TextRange& part : parts) {
            // Counted twice, for encoding and for decoding. The page bytes may differ in number
            // from the UTF-8 ones, so the total is an estimate.
            total += 2 * (part.to - part.from);
        }
        progress.SetTotal(total);
        for (const TextRange& part : parts) {
            // All parts are worked out before the view is touched, so a Cancel or a character the
            // page lacks leaves the text whole.
            std::string bytes =
                EncodedInPage(text.substr(part.from, part.to - part.from), page, progress);
            for (char& byte : bytes) {
                byte = static_cast<char>(table[static_cast<unsigned char>(byte)]);
            }
            changed.push_back(DecodedFromPage(bytes, page, progress));
        }
    });
    std::vector<TextRange> shifted;
    std::ptrdiff_t shift = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts have to be in ascending order, as `shift` sums the growth of those before. If
        // parts 2 to 5 and 8 to 10 become 6 and 2 bytes long, the first is now 2 to 8, the shift
        // is 3, and the second is 11 to 13.
        const std::size_t from =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(parts[i].from) + shift);
        shifted.push_back({from, from + changed[i].size()});
        shift += static_cast<std::ptrdiff_t>(changed[i].size()) -
                 static_cast<std::ptrdiff_t>(parts[i].to - parts[i].from);
    }
    const std::size_t firstLine = view_.FirstVisibleLine();
    // The views point into `changed`, which has to outlive this call.
    view_.ReplaceParts(parts, std::vector<std::string_view>(changed.begin(), changed.end()));
    view_.SelectParts(shifted);
    view_.ScrollToLine(firstLine);
}

// A new text has a fresh undo history of its own.
void TextDocument::ShowNewText(TextView::NewText& text) {
    view_.Show(text);
    // The old steps' tokens went with the old history. Raising the count next makes the remembered
    // page length and the read-from-page mark out of date.
    history_.Clear();
    ++changes_;
}

void TextDocument::ForgetUndoHistory() {
    view_.ForgetUndoHistory();
    // Cleared along with the view's history, so that new tokens start again at index 0.
    history_.Clear();
}

bool TextDocument::ChangedSinceFile() {
    // Typing still pending would otherwise be missed: telling it calls TellEdit, which sets the
    // flag read next.
    view_.TellPendingEdit();
    return changedSinceFile_;
}

void TextDocument::TellEdit(const TextEdit& edit) {
    changedSinceFile_ = true;
    // Raised even without a follower, because the page length and the read-from-page mark depend
    // on it.
    ++changes_;
    if (follower_ == nullptr) {
        return;
    }
    if (edit.insertion) {
        follower_->Inserted(edit.position, edit.bytes);
    } else {
        follower_->Deleted(edit.position, edit.length);
    }
}
