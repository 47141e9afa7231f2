#include "TextDocument.h"

#include "Checksum.h"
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
    , history_(view, [this](const ByteTable& table, const std::vector<TextRange>& parts) {
        changedSinceFile_ = true;
        if (follower_ == nullptr) {
            return;
        }
        if (parts.empty()) {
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
        progress.SetTotal(2 * reader.FileSize());
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        shape = reader.Measure();
    });
    TextView::NewText text(view_, shape.size, shape.utf8, Aside(label));
    Checksum sum;
    LongWork::Run(label, [&reader, &text, &sum](WorkProgress& progress) {
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        reader.ReadAll([&text, &sum](std::string_view piece) {
            text.Append(piece);
            sum.Feed(piece);
        });
    });
    ShowNewText(text);
    origin_.Loaded(path, reader.Encoding());
    bytesNotUtf8_ = shape.notUtf8;
    changedSinceFile_ = false;
    loadedPath_ = path;
    HoldCharactersOf(reader.Encoding());
    TellBecameFile(path, sum.Value());
    if (onLoaded_) {
        onLoaded_();
    }
}

void TextDocument::HoldCharactersOf(FileEncoding encoding) {
    const auto page = encoding.form == FileEncoding::Form::CodePage
                          ? CodePage::Numbered(encoding.codePage)
                          : std::nullopt;
    if (!page) {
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
    const bool overLoadedFile = origin_.IsLoadedFile(path);
    const QString label = SavingLabel(path);
    std::uint32_t checksum = 0;
    std::string keptCopy;
    if (follower_ != nullptr) {
        LongWork::Run(label, [text, &checksum](WorkProgress& progress) {
            progress.SetTotal(text.size());
            checksum = Checksum::OfSideBySide(
                text, [&progress](std::size_t bytes) { progress.Advance(bytes); });
        });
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
        if (follower_ != nullptr) {
            follower_->SaveFailed();
        }
        throw;
    }
    RememberSaved(path, written, overLoadedFile, checksum);
}

void TextDocument::RememberSaved(const std::string& path, const std::optional<FileStamp>& written,
                                 bool overLoadedFile, std::uint32_t checksum) {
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
        follower_->BecameFile({path, *stamp, checksum, origin_.Encoding()});
    }
}

void TextDocument::CopyText(char* buffer, std::size_t size) const {
    if (size == 0) {
        return;
    }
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

// Asks for no memory but the table's, so it cannot fail half-way.
bool TextDocument::SubstituteInPlace(std::string_view text) {
    const std::string_view old = Text();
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
    history_.Apply(*table);
    return true;
}

bool TextDocument::SubstituteSelection(const ByteTable& table) {
    std::vector<TextRange> parts = view_.SelectedParts();
    if (parts.empty()) {
        return false;
    }
    history_.Apply(table, parts);
    // A rectangle is drawn where its corners are, which the new letters' widths move: the same
    // bytes stay selected, so that the same command gives them back.
    if (parts.size() > 1) {
        view_.SelectParts(parts);
    }
    return true;
}

// A new text has a fresh undo history of its own.
void TextDocument::ShowNewText(TextView::NewText& text) {
    view_.Show(text);
    history_.Clear();
}

void TextDocument::ForgetUndoHistory() {
    view_.ForgetUndoHistory();
    history_.Clear();
}

bool TextDocument::ChangedSinceFile() {
    view_.TellPendingEdit();
    return changedSinceFile_;
}

void TextDocument::TellEdit(const TextEdit& edit) {
    changedSinceFile_ = true;
    if (follower_ == nullptr) {
        return;
    }
    if (edit.insertion) {
        follower_->Inserted(edit.position, edit.bytes);
    } else {
        follower_->Deleted(edit.position, edit.length);
    }
}
