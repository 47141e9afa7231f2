#pragma once

#include <Qsci/qsciscintillabase.h>
#include <cstddef>
#include <functional>
#include <memory>

// Builds a Scintilla document away from any view, block by block. A document filled while it
// is shown would tell the view of every insertion, and the view hands each inserted text on to
// the accessibility layer as a converted copy: for a whole file that is several copies of it.
class ScintillaDocumentBuilder {
public:
    // Reserves room for the expected number of bytes and some typing up front, so the document
    // need not grow (growing copies the whole text); `aside` runs the reservation, which for a
    // big text takes long, off the window's thread. The document shows its bytes as UTF-8, or one
    // character per byte when they are not UTF-8, instead of mangling them; that is settled
    // while it is empty, since changing it later makes Scintilla go over every line again.
    ScintillaDocumentBuilder(QsciScintillaBase& editor, std::size_t expectedBytes, bool utf8,
                             const std::function<void(const std::function<void()>&)>& aside);
    ~ScintillaDocumentBuilder();
    ScintillaDocumentBuilder(const ScintillaDocumentBuilder&) = delete;
    ScintillaDocumentBuilder& operator=(const ScintillaDocumentBuilder&) = delete;

    // Raises std::bad_alloc when the document cannot grow.
    void Append(const char* data, std::size_t n);

    // Shows the finished document in the editor in place of its current one, which is freed.
    void ShowIn(QsciScintillaBase& editor);

private:
    class Loader;
    struct ReleaseLoader {
        void operator()(Loader* loader) const;
    };
    // Released unless the finished document goes to a view.
    std::unique_ptr<Loader, ReleaseLoader> loader_;
};

// Puts an empty document in the editor, freeing the current one.
void ClearDocument(QsciScintillaBase& editor);
