/*
 * Helpers that run work over the text with progress and Cancel; ForEachPiece reports each piece
 * only after its work is done.
 */
#include "TextWork.h"

#include "encodings/TextPieces.h"

#include <QCoreApplication>

QString TextWorkLabel() {
    return QCoreApplication::translate("Document", "Working on the text\u2026");
}

void ForEachPiece(std::string_view text, WorkProgress& progress,
                  const std::function<void(std::string_view piece)>& work) {
    ForEachTextPiece(text, [&progress, &work](std::string_view piece) {
        work(piece);
        progress.Advance(piece.size());
        // True asks for the next piece; stopping early happens by exception.
        return true;
    });
}

TextView::RunAside Aside(const QString& label) {
    // The label is copied, as the function may outlive the caller's string.
    return [label](const std::function<void()>& work) {
        LongWork::Run(label, [&work](WorkProgress&) { work(); });
    };
}
