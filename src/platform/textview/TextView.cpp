/*
 * Turns calls counted in plain byte positions into Scintilla messages to one editor widget. The
 * parent widget owns that editor, so apart from the release of lent bytes, calls here need the
 * parent to be alive. Text changes by three routes: edits grouped as undo steps, a rewrite that
 * leaves the undo history and edit followers out, and bytes lent to be changed in place. Scintilla
 * notes a failed allocation as a status instead of throwing, so the editing paths check for it
 * afterwards and raise it. An insertion may still be waiting to be told, and is told before the
 * text is swapped or rewritten.
 */
#include "TextView.h"

#include "ScintillaEditor.h"
#include "scintilla/MemoryGuard.h"
#include "scintilla/PointerResults.h"
#include "scintilla/ScintillaDocument.h"
#include "screenreader/AccessibleNotices.h"

#include <algorithm>

namespace {
using Base = QsciScintillaBase;

// Scintilla answers with signed numbers; a negative one would come out as a huge position, so
// callers pass lines and positions that exist.
std::size_t Position(long scintillaPosition) {
    return static_cast<std::size_t>(scintillaPosition);
}
} // namespace

TextView::NewText::NewText(TextView& view, std::size_t expectedBytes, bool utf8,
                           const RunAside& aside)
    : builder_(
          std::make_unique<ScintillaDocumentBuilder>(*view.editor_, expectedBytes, utf8, aside)) {}

// Defined here because the header only forward-declares the builder, and unique_ptr needs the
// complete type to delete it.
TextView::NewText::~NewText() = default;

void TextView::NewText::Append(std::string_view bytes) {
    builder_->Append(bytes.data(), bytes.size());
}

TextView::TextView(QWidget* parent)
    : editor_(new ScintillaEditor(parent)) // owned by the parent
{
    ClearDocument(*editor_);
    editor_->setFrameStyle(QFrame::NoFrame);
    for (int margin = 0; margin < editor_->margins(); ++margin) {
        editor_->setMarginWidth(margin, 0);
    }
    editor_->SendScintilla(Base::SCI_SETPASTECONVERTENDINGS, 1ul);
    // Starting at one pixel, with tracking on, the horizontal scroll range grows to the widest
    // line drawn so far; without this, short texts would get a scroll bar for Scintilla's wide
    // default.
    editor_->SendScintilla(Base::SCI_SETSCROLLWIDTH, 1ul);
    editor_->SendScintilla(Base::SCI_SETSCROLLWIDTHTRACKING, 1ul);
    // A scroll redraws every line on screen; kept laid out, they are drawn again at half the cost.
    editor_->SendScintilla(Base::SCI_SETLAYOUTCACHE, Base::SC_CACHE_PAGE);
}

QWidget& TextView::Widget() const {
    return *editor_;
}

QWidget& TextView::Viewport() const {
    return *editor_->viewport();
}

std::size_t TextView::Length() const {
    return Position(editor_->SendScintilla(Base::SCI_GETLENGTH));
}

std::string_view TextView::Text() const {
    // Scintilla keeps a gap in its buffer where edits happen. This request closes it up so the
    // text is one contiguous run, which may move many bytes; the next edit can open it again and
    // spoil the view.
    const auto* text =
        static_cast<const char*>(editor_->SendScintillaPtrResult(Base::SCI_GETCHARACTERPOINTER));
    return {text, Length()};
}

void TextView::Show(NewText& text) {
    // A waiting insertion belongs to the old text, so it is told while that text is still shown.
    editor_->Edits().TellPending();
    text.builder_->ShowIn(*editor_);
    AccessibleNotices::AnnounceNewText(*editor_);
}

bool TextView::WordWrap() const {
    return editor_->SendScintilla(Base::SCI_GETWRAPMODE) != Base::SC_WRAP_NONE;
}

// Straight to Scintilla: QScintilla's own setter also has it keep the layout of every line of
// the text while wrapping, which for a big text takes minutes and gigabytes. Scintilla lays out
// what is on screen first and wraps the rest while the program is idle.
void TextView::SetWordWrap(bool on) {
    editor_->SendScintilla(Base::SCI_SETWRAPMODE, on ? Base::SC_WRAP_WORD : Base::SC_WRAP_NONE);
}

bool TextView::WrappingPending() const {
    return editor_->WrappingPending();
}

void TextView::SetWaitForWrapping(std::function<bool()> wait) {
    editor_->SetWaitForWrapping(std::move(wait));
}

void TextView::Copy() {
    editor_->copy();
}

void TextView::Cut() {
    editor_->cut();
}

void TextView::Paste() {
    editor_->paste();
    RaiseOnMemoryFailure(*editor_);
}

std::size_t TextView::Caret() const {
    return Position(editor_->SendScintilla(Base::SCI_GETCURRENTPOS));
}

void TextView::MoveCaretTo(std::size_t position) {
    editor_->SendScintilla(Base::SCI_GOTOPOS, static_cast<unsigned long>(position));
}

// Not ordered: dragging back from 9 to 4 gives {9, 4}. SelectedParts gives start before end.
TextRange TextView::Selection() const {
    return {Position(editor_->SendScintilla(Base::SCI_GETANCHOR)), Caret()};
}

std::vector<TextRange> TextView::SelectedParts() const {
    std::vector<TextRange> parts;
    const auto count = editor_->SendScintilla(Base::SCI_GETSELECTIONS);
    for (long n = 0; n < count; ++n) {
        const TextRange part{Position(editor_->SendScintilla(Base::SCI_GETSELECTIONNSTART, n)),
                             Position(editor_->SendScintilla(Base::SCI_GETSELECTIONNEND, n))};
        // Scintilla has at least one selection even when nothing is selected, an empty one at the
        // caret; dropping empty ones makes the result empty then.
        if (part.from < part.to) {
            parts.push_back(part);
        }
    }
    // Selections are numbered as they were made, not by place, and the merging below compares
    // neighbours only.
    std::ranges::sort(parts, {}, &TextRange::from);
    // Selections that touch count once, so that no byte is changed twice.
    std::vector<TextRange> apart;
    for (const TextRange& part : parts) {
        if (!apart.empty() && part.from <= apart.back().to) {
            // {2, 5}, {5, 8}, {10, 12} become {2, 8}, {10, 12}. The larger end is kept because a
            // part may lie inside the one before: {2, 9} then {4, 6} stays {2, 9}.
            apart.back().to = std::max(apart.back().to, part.to);
        } else {
            apart.push_back(part);
        }
    }
    return apart;
}

void TextView::SelectParts(const std::vector<TextRange>& parts) {
    // A plain selection of its own each, not a rectangle's, which would be drawn anew.
    editor_->SendScintilla(Base::SCI_CLEARSELECTIONS);
    for (std::size_t n = 0; n < parts.size(); ++n) {
        // The first message replaces whatever selection there is, the later ones add to it. Adding
        // from the start would keep the empty selection that clearing leaves at position 0.
        const auto message = n == 0 ? Base::SCI_SETSELECTION : Base::SCI_ADDSELECTION;
        // These two messages take the caret before the anchor, the reverse of SCI_SETSEL in
        // Select.
        editor_->SendScintilla(message, parts[n].to, static_cast<long>(parts[n].from));
    }
}

void TextView::Select(TextRange range) {
    editor_->SendScintilla(Base::SCI_SETSEL, range.from, static_cast<long>(range.to));
}

std::size_t TextView::LineCount() const {
    return Position(editor_->SendScintilla(Base::SCI_GETLINECOUNT));
}

std::size_t TextView::LineStart(std::size_t line) const {
    return Position(
        editor_->SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

std::size_t TextView::LineOf(std::size_t position) const {
    return Position(
        editor_->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
}

// Counts lines as displayed, so with word wrap on a wrapped line counts several times and the
// number is no line for LineStart. ScrollToLine takes the same count.
std::size_t TextView::FirstVisibleLine() const {
    return Position(editor_->SendScintilla(Base::SCI_GETFIRSTVISIBLELINE));
}

void TextView::ScrollToLine(std::size_t line) {
    editor_->SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(line));
}

TextView::BytesInPlace::BytesInPlace(TextView& view)
    : editor_(view.editor_)
    , bytes_(editor_->LendBytes()) {}

TextView::BytesInPlace::~BytesInPlace() {
    // The editor pointer turns null if the widget was destroyed meanwhile, and after ShowChanged
    // the bytes are already back, so they are not returned twice.
    if (editor_ != nullptr && editor_->BytesLent()) {
        editor_->ReturnBytes();
    }
}

void TextView::BytesInPlace::ShowChanged() {
    // Returned first, since laying out and drawing read the text, which nothing in the window may
    // do while it is lent.
    editor_->ReturnBytes();
    editor_->ShowChangedBytes();
}

void TextView::AddOwnHistoryStep(int token) {
    editor_->OwnHistorySteps().Add(token);
}

void TextView::ForgetUndoHistory() {
    editor_->SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
}

void TextView::SetPerformOwnHistoryStep(std::function<bool(int token, bool undo)> perform) {
    editor_->OwnHistorySteps().SetPerform(std::move(perform));
}

void TextView::SetOnEdit(std::function<void(const TextEdit&)> told) {
    editor_->Edits().Follow(std::move(told));
}

void TextView::TellPendingEdit() {
    editor_->Edits().TellPending();
}

void TextView::Replace(std::size_t position, std::size_t length, std::string_view bytes) {
    editor_->SendScintilla(Base::SCI_BEGINUNDOACTION);
    ReplaceWithin(position, length, bytes);
    editor_->SendScintilla(Base::SCI_ENDUNDOACTION);
    // Checked only after the undo action is closed, so an exception does not leave it open and
    // draw later edits into the same step.
    RaiseOnMemoryFailure(*editor_);
}

void TextView::ReplaceParts(const std::vector<TextRange>& parts,
                            const std::vector<std::string_view>& bytes) {
    editor_->SendScintilla(Base::SCI_BEGINUNDOACTION);
    AccessibleNotices::HearAsSubstitution(*editor_, [&] {
        // Last part first, so the positions still to come hold. With {2, 4} and {6, 8}, putting
        // three bytes into the first would shift the second to {7, 9}. There must be an entry in
        // bytes for each part.
        for (std::size_t i = parts.size(); i-- > 0;) {
            ReplaceWithin(parts[i].from, parts[i].to - parts[i].from, bytes[i]);
        }
        // The last insertion is told now, while the reader is not told of it.
        editor_->Edits().TellPending();
    });
    editor_->SendScintilla(Base::SCI_ENDUNDOACTION);
    RaiseOnMemoryFailure(*editor_);
}

namespace {
// Scintilla's edits as a rewrite makes them, and back to the usual when it ends.
class RewriteMode {
public:
    explicit RewriteMode(ScintillaEditor& editor)
        : editor_(editor) {
        // What was inserted before the rewrite is an ordinary edit, so it is told before muting
        // starts.
        editor_.Edits().TellPending();
        editor_.Edits().SetMuted(true);
        editor_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0ul);
    }
    // Runs also when the work throws, so undo collection and telling come back on either way.
    ~RewriteMode() {
        editor_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1ul);
        editor_.Edits().SetMuted(false);
    }
    RewriteMode(const RewriteMode&) = delete;
    RewriteMode& operator=(const RewriteMode&) = delete;

private:
    ScintillaEditor& editor_;
};
} // namespace

std::string_view TextView::Rewriting::Bytes(std::size_t position, std::size_t n) const {
    // The second argument is a length, not an end position. Unlike Text(), this moves the buffer's
    // gap only if it falls inside the range.
    return {static_cast<const char*>(SendForPointer(editor_, Base::SCI_GETRANGEPOINTER, position,
                                                    static_cast<std::intptr_t>(n))),
            n};
}

void TextView::Rewriting::Replace(std::size_t position, std::size_t length,
                                  std::string_view bytes) {
    editor_.SendScintilla(Base::SCI_SETTARGETRANGE, position, static_cast<long>(position + length));
    // The length is passed along, so the bytes need no terminator and may contain zeros.
    editor_.SendScintilla(Base::SCI_REPLACETARGET, bytes.size(), bytes.data());
    RaiseOnMemoryFailure(editor_);
}

void TextView::Rewrite(std::size_t room, const std::function<void(Rewriting&)>& work) {
    // Room is taken before anything is touched, so running out here leaves text, selection and
    // modes as they were.
    editor_->SendScintilla(Base::SCI_ALLOCATE, static_cast<unsigned long>(room));
    RaiseOnMemoryFailure(*editor_);
    const TextRange selection = Selection();
    const std::size_t firstLine = FirstVisibleLine();
    {
        const RewriteMode mode(*editor_);
        Rewriting rewriting(*editor_);
        AccessibleNotices::HearAsSubstitution(*editor_, [&] { work(rewriting); });
    }
    const std::size_t length = Length();
    // A selection of {120, 150} in a text that shrank to 130 bytes becomes {120, 130}. Selecting
    // can scroll to the caret, so the first line is restored after it.
    Select({std::min(selection.from, length), std::min(selection.to, length)});
    ScrollToLine(firstLine);
}

// Deletes, then inserts, skipping whichever has nothing to do. Memory failure is left to the
// callers, who check once their undo action is closed.
void TextView::ReplaceWithin(std::size_t position, std::size_t length, std::string_view bytes) {
    if (length > 0) {
        editor_->SendScintilla(Base::SCI_DELETERANGE, position, static_cast<long>(length));
    }
    if (!bytes.empty()) {
        // An empty target makes the replacement a pure insertion at the position.
        editor_->SendScintilla(Base::SCI_SETTARGETRANGE, position, static_cast<long>(position));
        editor_->SendScintilla(Base::SCI_REPLACETARGET, bytes.size(), bytes.data());
    }
}

void TextView::SetHeldCharacters(
    const QString& encodingName, std::function<bool(char32_t)> holds,
    const std::vector<std::pair<char32_t, unsigned char>>& shownAsByteValues) {
    editor_->Refusal().SetLimit(encodingName, std::move(holds));
    editor_->ShowAsByteValues(shownAsByteValues);
}

void TextView::SetContextMenu(QMenu* menu) {
    editor_->SetContextMenu(menu);
}

void TextView::SetRunUserCommand(std::function<void(const std::function<void()>& command)> run) {
    editor_->SetRunUserCommand(std::move(run));
}
