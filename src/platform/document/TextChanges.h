#pragma once

#include "FileOrigin.h"
#include "encodings/ByteSubstitution.h"
#include "textview/TextView.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Follows every change of the text, in the order they are made.
class TextChanges {
public:
    virtual void Inserted(std::size_t position, std::string_view bytes) = 0;
    virtual void Deleted(std::size_t position, std::size_t length) = 0;
    // Every byte of the text went through the table.
    virtual void Substituted(const ByteTable& table) = 0;
    // Every byte of the text, as the bytes of its East Asian code page, went through the table.
    virtual void SubstitutedInPage(const ByteTable& table) = 0;
    // Every byte of these parts of the text went through the table.
    virtual void SubstitutedIn(const ByteTable& table, const std::vector<TextRange>& parts) = 0;
    // The text is now wholly this one.
    virtual void Replaced(std::string_view text) = 0;
    // The text is now the file's, loaded from it or saved to it.
    virtual void BecameFile(const FileOrigin& file) = 0;
    // A save of the text as it stands (its checksum and encoding in `file`) is about to begin;
    // returns once that is durable, with where a save in place is to keep the file's old content
    // meanwhile (empty: where the save likes).
    virtual std::string Saving(const FileOrigin& file) = 0;
    // The save begun last did not happen, or the file was given its old content back.
    virtual void SaveFailed() = 0;

protected:
    ~TextChanges() = default;
};
