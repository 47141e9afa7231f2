#pragma once

#include <string>

// Windows' own message for one of its error codes, in the user's language.
std::string SystemMessage(unsigned long error);
