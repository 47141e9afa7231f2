#pragma once

#include "runtime/LongWork.h"
#include "textview/TextView.h"

#include <QString>
#include <functional>
#include <string_view>

// Work over the whole text, as the document does it: in pieces, as part of the command's long
// work.

// What the progress dialog says meanwhile, in the user's language.
QString TextWorkLabel();

// Each piece moves the progress on, which raises EAbort once the user cancelled.
void ForEachPiece(std::string_view text, WorkProgress& progress,
                  const std::function<void(std::string_view piece)>& work);

// Part of the command's long work, the progress bar standing still meanwhile.
TextView::RunAside Aside(const QString& label);
