/*
 * Hands each step of a replay straight to the editor's document, holding only a reference to it,
 * so the document must outlive this object. Replay asks for Text() afresh before each record,
 * since the record before may have changed the length its positions are checked against.
 */
#pragma once

#include "JournalReplay.h"
#include "document/TextDocument.h"

// A journal replayed onto the editor's document, through the document's own load and edits.
class DocumentReplay final : public ReplayTarget {
public:
    explicit DocumentReplay(TextDocument& document)
        : document_(document) {}

    void LoadFile(const std::string& path, std::optional<FileEncoding> encoding) override {
        document_.LoadFile(path, encoding);
    }
    void SetText(std::string_view text) override { document_.SetText(text); }
    void Replace(std::size_t position, std::size_t length, std::string_view bytes) override {
        document_.Replace(position, length, bytes);
    }
    void Substitute(const ByteTable& table) override { document_.Substitute(table); }
    void SubstituteIn(const ByteTable& table, const std::vector<TextRange>& parts) override {
        document_.SubstituteIn(table, parts);
    }
    // False reaches Replay, which then stops with an Exception.
    bool SubstituteInPage(const ByteTable& table) override {
        return document_.SubstituteInPage(table);
    }
    std::string_view Text() const override { return document_.Text(); }

private:
    TextDocument& document_;
};
