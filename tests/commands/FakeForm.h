/*
 * Buttons, dialogs and editor write to the one CallLog owned by Form, which they hold by
 * reference, so the log gives the order of calls across them. Commands can reach the parts through
 * Form's pointer members, while tests set and read the plain fields directly, which logs nothing.
 * These references and pointers lead into the Form itself, so use it where it was made: those of a
 * copy would still lead to the first one.
 */
#pragma once

#include <array>
#include <cstring>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A stand-in for the main window that records every call the commands make, in order.
namespace fake {

using CallLog = std::vector<std::string>;

struct Button {
    Button(CallLog& log, std::string name)
        : log(log)
        , name(std::move(name)) {}

    CallLog& log;
    std::string name;
    bool down = false;

    bool Down() {
        log.push_back(name + ".Down");
        return down;
    }
    void SetDown(bool value) {
        log.push_back(name + ".SetDown(" + (value ? "true" : "false") + ")");
        down = value;
    }
};

struct Dialog {
    Dialog(CallLog& log, std::string name)
        : log(log)
        , name(std::move(name)) {}

    CallLog& log;
    std::string name;
    std::string fileName;
    bool confirms = true;
    std::string answer; // the name the user picks when confirming
    std::string startedWith;

    // Keeps the name the dialog opened with before the answer replaces it; when cancelled, returns
    // false and leaves fileName alone.
    bool Execute() {
        log.push_back(name + ".Execute");
        startedWith = fileName;
        if (confirms) {
            fileName = answer;
        }
        return confirms;
    }
    std::string FileName() { return fileName; }
    void SetFileName(const std::string& value) {
        log.push_back(name + ".SetFileName(" + value + ")");
        fileName = value;
    }
};

// Lines refers to Editor and Editor contains a Lines, so the methods of Lines are defined below,
// once Editor is complete.
struct Editor;

struct Lines {
    CallLog& log;
    Editor& editor;
    std::map<std::string, std::string> files;

    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);
};

struct Editor {
    explicit Editor(CallLog& log)
        : log(log) {}

    CallLog& log;
    std::string text;
    bool wordWrap = false;
    bool failGetTextBuf = false;
    bool failSetTextBuf = false;
    std::size_t reportedLength = std::string::npos; // npos: the text's own length
    // log must be declared before this member, whose initializer uses it. The pointer below takes
    // the name Lines, so the type is written fake::Lines.
    fake::Lines lines{log, *this, {}};
    fake::Lines* Lines = &lines;

    std::size_t GetTextLen() {
        log.push_back("GetTextLen");
        return reportedLength == std::string::npos ? text.size() : reportedLength;
    }
    // size counts the terminating NUL and must be at least 1, as size - 1 is unsigned: for 18
    // bytes of text, size 19 copies 18 and puts the NUL at buffer[18].
    void GetTextBuf(char* buffer, std::size_t size) {
        log.push_back("GetTextBuf(" + std::to_string(size) + ")");
        if (failGetTextBuf) {
            throw std::runtime_error("GetTextBuf failed");
        }
        const std::size_t n = std::min(size - 1, text.size());
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    void SetTextBuf(const char* buffer, std::size_t n) {
        log.push_back("SetTextBuf(" + std::to_string(n) + ")");
        // Like the real control: the new text does not fit, and the old one stays.
        if (failSetTextBuf) {
            throw std::bad_alloc();
        }
        text.assign(buffer, n);
    }
    // Selected parts of the text, as [from, to) pairs.
    std::vector<std::pair<std::size_t, std::size_t>> selection;
    // Maps the selected bytes in place and returns whether the selection has a part at all. The
    // inner cast matters where char is signed: byte C3 would otherwise give a negative index.
    bool SubstituteSelection(const std::array<unsigned char, 256>& table) {
        log.push_back("SubstituteSelection");
        for (const auto& [from, to] : selection) {
            for (std::size_t at = from; at < to; ++at) {
                text[at] = static_cast<char>(table[static_cast<unsigned char>(text[at])]);
            }
        }
        return !selection.empty();
    }
    void SetWordWrap(bool value) {
        log.push_back(std::string("SetWordWrap(") + (value ? "true" : "false") + ")");
        wordWrap = value;
    }
};

// An unknown path throws before editor.text is touched, so the old text stays.
inline void Lines::LoadFromFile(const std::string& path) {
    log.push_back("LoadFromFile(" + path + ")");
    const auto file = files.find(path);
    if (file == files.end()) {
        throw std::runtime_error("Cannot open file " + path);
    }
    editor.text = file->second;
}

inline void Lines::SaveToFile(const std::string& path) {
    log.push_back("SaveToFile(" + path + ")");
    files[path] = editor.text;
}

struct Form {
    // Comes first so that it exists before the parts that refer to it and is destroyed after them.
    CallLog log;
    Editor editor{log};
    Button wordWrapButton{log, "ToolButton_WordWrap"};
    Button numbersButton{log, "ToolButton_ConvertNumbers"};
    Dialog openDialog{log, "OpenDialog1"};
    Dialog saveDialog{log, "SaveDialog1"};

    Editor* RichEdit1 = &editor;
    Button* ToolButton_WordWrap = &wordWrapButton;
    Button* ToolButton_ConvertNumbers = &numbersButton;
    Dialog* OpenDialog1 = &openDialog;
    Dialog* SaveDialog1 = &saveDialog;
    std::string CurrentFileName;

    void SayNothingSelected() { log.push_back("SayNothingSelected"); }
};

} // namespace fake
