#pragma once

#include "codepages/MultiBytePage.h"
#include "runtime/LongWork.h"

#include <functional>
#include <string>
#include <string_view>

// A text in an East Asian code page as the bytes it is written in, and back: the ciphers act on
// those bytes, a character's trail byte included, so a pair they change may no longer be one and
// comes back as its bytes. Each moves the progress on, raising EAbort once the user cancelled.

// Raises Exception, naming it, where the encoder met a character the code page lacks.
void RequireNoFault(const MultiBytePageEncoder& encoder, MultiBytePage page);

// Raises Exception, naming it, at a character the code page lacks.
void EncodeInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress,
                  const std::function<void(std::string_view bytes)>& consume);
std::string EncodedInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress);
std::string DecodedFromPage(std::string_view bytes, MultiBytePage page, WorkProgress& progress);
