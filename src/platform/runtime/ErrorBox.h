#pragma once

#include <QString>
#include <exception>
#include <optional>

// The text an error shows: its message with a full stop added unless it ends in one already
// (or in a character that sorts below it); our own words for errors from outside our family.
// Nothing for the silent EAbort.
std::optional<QString> ErrorBoxText(std::exception_ptr error);

// A modal box with the stop icon and one OK button, captioned with the application's name.
void ShowErrorBox(std::exception_ptr error);
