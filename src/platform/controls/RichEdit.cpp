#include "RichEdit.h"

#include "Menus.h"
#include "document/Checksum.h"
#include "document/FileStamp.h"
#include "errors/Exceptions.h"
#include "runtime/Guarded.h"
#include "runtime/LongWork.h"
#include "text/PathName.h"
#include "text/PlainTextFile.h"
#include "text/PlainTextSave.h"
#include "text/TextPieces.h"
#include "text/Utf8.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <optional>

namespace {
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Each piece moves the progress on, which raises EAbort once the user cancelled.
void ForEachPiece(std::string_view text, WorkProgress& progress,
                  const std::function<void(std::string_view piece)>& work) {
    ForEachTextPiece(text, [&progress, &work](std::string_view piece) {
        work(piece);
        progress.Advance(piece.size());
        return true;
    });
}

QString FileLabel(const char* doing, const std::string& path) {
    return QStringLiteral("%1 %2\u2026").arg(QLatin1String(doing), PathName(path));
}

// UTF-16 holds only characters; bytes that are not UTF-8 are none.
void RequireUtf8(const std::string& path, std::string_view text, WorkProgress& progress) {
    Utf8Checker checker;
    ForEachPiece(text, progress, [&checker](std::string_view piece) { checker.Feed(piece); });
    if (!checker.Valid()) {
        throw EWriteError(path, "the file is UTF-16, which holds characters only, and the text "
                                "has bytes that are not UTF-8 characters");
    }
}

// Part of the command's long work, the progress bar standing still meanwhile.
TextView::RunAside Aside(const QString& label) {
    return [label](const std::function<void()>& work) {
        LongWork::Run(label, [&work](WorkProgress&) { work(); });
    };
}

const QString kTextLabel = QStringLiteral("Working on the text\u2026");
} // namespace

// The file goes straight into a new document, which replaces the text only once it is whole.
void TRichEditLines::LoadFromFile(const std::string& path) {
    PlainTextReader reader(path);
    const QString label = FileLabel("Reading", path);
    // Sized exactly, the document never grows; growing would copy the whole text.
    PlainTextReader::TextShape shape{};
    LongWork::Run(label, [&reader, &shape](WorkProgress& progress) {
        progress.SetTotal(2 * reader.FileSize());
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        shape = reader.Measure();
    });
    TextView::NewText text(editor_.View(), shape.size, shape.utf8, Aside(label));
    Checksum sum;
    LongWork::Run(label, [&reader, &text, &sum](WorkProgress& progress) {
        reader.SetProgress([&progress](std::size_t n) { progress.Advance(n); });
        reader.ReadAll([&text, &sum](std::string_view piece) {
            text.Append(piece);
            sum.Feed(piece);
        });
    });
    editor_.ShowNewText(text);
    loadedFile_ = FileIdentity::Of(path);
    savedFile_.reset();
    encoding_ = reader.Encoding();
    TellBecameFile(path, sum.Value());
}

void TRichEditLines::TellBecameFile(const std::string& path, std::uint32_t checksum) {
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    if (editor_.follower_ != nullptr && stamp) {
        editor_.follower_->BecameFile({path, *stamp, checksum});
    }
}

bool TRichEditLines::IsOwnFile(const std::string& path) const {
    const std::optional<FileIdentity> file = FileIdentity::Of(path);
    return file.has_value() && (file == loadedFile_ || file == savedFile_);
}

void TRichEditLines::RememberSaved(const std::string& path,
                                   const std::optional<FileIdentity>& written, bool overLoadedFile,
                                   std::uint32_t checksum) {
    if (!written) {
        return;
    }
    savedFile_ = written;
    if (overLoadedFile) {
        loadedFile_ = written;
    }
    TellBecameFile(path, checksum);
}

// A Cancel that comes after the file was written still reports the command cancelled, but the
// file is the text's all the same.
void TRichEditLines::SaveToFile(const std::string& path) {
    // Typing not told yet is in the file; told after it, it would count twice.
    editor_.View().TellPendingEdit();
    const std::string_view text = editor_.Text();
    const FileEncoding encoding = encoding_;
    const bool overLoadedFile = loadedFile_.has_value() && FileIdentity::Of(path) == loadedFile_;
    std::optional<FileIdentity> written;
    const bool followed = editor_.follower_ != nullptr;
    std::uint32_t checksum = 0;
    try {
        LongWork::Run(FileLabel("Saving", path), [&](WorkProgress& progress) {
            const bool checkFirst = IsUtf16(encoding);
            progress.SetTotal(checkFirst ? 2 * text.size() : text.size());
            if (checkFirst) {
                RequireUtf8(path, text, progress);
            }
            SavePlainTextFile(path, text, encoding,
                              [&progress](std::size_t n) { progress.Advance(n); });
            written = FileIdentity::Of(path);
            checksum = followed ? Checksum::Of(text) : 0;
        });
    } catch (const EAbort&) {
        RememberSaved(path, written, overLoadedFile, checksum);
        throw;
    }
    RememberSaved(path, written, overLoadedFile, checksum);
}

TRichEdit::TRichEdit(QWidget* parent)
    : lines(*this)
    , view_(parent) {
    AttachWidget(&view_.Widget());
    view_.SetPerformOwnHistoryStep([this](int token, bool undo) {
        const ByteTable& table = substitutions_.at(static_cast<std::size_t>(token));
        return GuardedNow([this, &table, undo] { SubstituteBytes(undo ? Inverse(table) : table); });
    });
    view_.SetRunUserCommand([](const std::function<void()>& command) { Guarded(command); });
    view_.SetOnEdit([this](const TextEdit& edit) { TellEdit(edit); });
    view_.SetWaitForWrapping([this] {
        return GuardedNow([this] {
            LongWork::WaitFor(QStringLiteral("Wrapping lines\u2026"),
                              [this] { return !view_.WrappingPending(); });
        });
    });
}

void TRichEdit::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TRichEdit> properties = {
        {"Lines.Strings",
         [](auto& self, const auto& property, auto&) {
             const std::string text = JoinLines(ListValue(property));
             self.SetTextBuf(text.data(), text.size());
         }},
        {"WordWrap",
         [](auto& self, const auto& property, auto&) {
             self.SetWordWrap(BooleanValue(property));
         }},
        {"PopupMenu",
         [](auto& self, const auto& property, auto& context) {
             self.view_.SetContextMenu(ReferenceTo<TPopupMenu>(context, property).Menu());
         }},
        // The control is always borderless plain text, with scroll bars while the text needs
        // them and the selection hidden without the focus; only those settings are accepted.
        {"BorderStyle",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "bsNone");
         }},
        {"ScrollBars",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "ssBoth");
         }},
        {"HideSelection",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "True");
         }},
        {"PlainText",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "True");
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

std::size_t TRichEdit::GetTextLen() const {
    return view_.Length();
}

void TRichEdit::GetTextBuf(char* buffer, std::size_t size) const {
    if (size == 0) {
        return;
    }
    const std::string_view text = Text().substr(0, size - 1);
    LongWork::Run(kTextLabel, [text, buffer](WorkProgress& progress) {
        progress.SetTotal(text.size());
        char* to = buffer;
        ForEachPiece(text, progress, [&to](std::string_view piece) {
            to = std::copy(piece.begin(), piece.end(), to);
        });
    });
    buffer[text.size()] = '\0';
}

// The new document is built whole before it replaces the old one, so a failure (memory runs
// out) or a Cancel leaves the text as it was. A new document has a fresh undo history of its
// own.
void TRichEdit::SetTextBuf(const char* buffer, std::size_t n) {
    const std::string_view text(buffer, n);
    if (SubstituteInPlace(text)) {
        return;
    }
    bool utf8 = false;
    LongWork::Run(kTextLabel, [text, &utf8](WorkProgress& progress) {
        progress.SetTotal(2 * text.size());
        Utf8Checker checker;
        ForEachPiece(text, progress, [&checker](std::string_view piece) { checker.Feed(piece); });
        utf8 = checker.Valid();
    });
    TextView::NewText newText(view_, n, utf8, Aside(kTextLabel));
    LongWork::Run(kTextLabel, [text, &newText](WorkProgress& progress) {
        ForEachPiece(text, progress, [&newText](std::string_view piece) { newText.Append(piece); });
    });
    ShowNewText(newText);
    if (follower_ != nullptr) {
        follower_->Replaced(text);
    }
}

void TRichEdit::ShowNewText(TextView::NewText& text) {
    view_.Show(text);
    substitutions_.clear();
}

// Asks for no memory but the table's, so it cannot fail half-way.
bool TRichEdit::SubstituteInPlace(std::string_view text) {
    const std::string_view old = Text();
    if (old.size() != text.size()) {
        return false;
    }
    std::optional<ByteTable> table;
    LongWork::Run(kTextLabel, [old, text, &table](WorkProgress& progress) {
        progress.SetTotal(old.size());
        table = ShapeKeepingSubstitution(old, text,
                                         [&progress](std::size_t n) { progress.Advance(n); });
    });
    if (!table) {
        return false;
    }
    Substitute(*table);
    return true;
}

void TRichEdit::Substitute(const ByteTable& table) {
    if (IsIdentity(table)) {
        return;
    }
    substitutions_.push_back(table);
    try {
        SubstituteBytes(table);
    } catch (...) {
        substitutions_.pop_back();
        throw;
    }
    view_.AddOwnHistoryStep(static_cast<int>(substitutions_.size() - 1));
}

// The worker writes while the window goes on, which reads nothing of the text meanwhile.
void TRichEdit::SubstituteBytes(const ByteTable& table) {
    TextView::BytesInPlace lent(view_);
    char* const bytes = lent.Bytes();
    const std::size_t n = GetTextLen();
    std::size_t done = 0;
    try {
        LongWork::Run(kTextLabel, [bytes, n, &table, &done](WorkProgress& progress) {
            progress.SetTotal(n);
            ForEachTextPiece(std::string_view(bytes, n), [&](std::string_view piece) {
                ::Substitute(bytes + done, piece.size(), table);
                done += piece.size();
                progress.Advance(piece.size());
                return true;
            });
        });
    } catch (...) {
        ::Substitute(bytes, done, Inverse(table));
        throw;
    }
    lent.ShowChanged();
    if (follower_ != nullptr) {
        follower_->Substituted(table);
    }
}

void TRichEdit::ForgetUndoHistory() {
    view_.ForgetUndoHistory();
    substitutions_.clear();
}

void TRichEdit::TellEdit(const TextEdit& edit) {
    if (follower_ == nullptr) {
        return;
    }
    if (edit.insertion) {
        follower_->Inserted(edit.position, edit.bytes);
    } else {
        follower_->Deleted(edit.position, edit.length);
    }
}

std::string_view TRichEdit::Text() const {
    return view_.Text();
}

bool TRichEdit::WordWrap() const {
    return view_.WordWrap();
}

void TRichEdit::SetWordWrap(bool on) {
    view_.SetWordWrap(on);
}

void TRichEdit::CopyToClipboard() {
    view_.Copy();
}

void TRichEdit::CutToClipboard() {
    view_.Cut();
}

void TRichEdit::PasteFromClipboard() {
    view_.Paste();
}
