#include "journal/JournalReplay.h"

#include "FileBytes.h"
#include "document/Checksum.h"
#include "errors/Exceptions.h"
#include "files/FileStamp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = JournalRecord::Kind;

// A text as the editor keeps it, without the window.
class PlainText : public ReplayTarget {
public:
    void LoadFile(const std::string& path, std::optional<FileEncoding> encoding) override {
        text = ReadFileBytes(path);
        loadedAs = encoding;
    }
    void SetText(std::string_view bytes) override { text = bytes; }
    void Replace(std::size_t position, std::size_t length, std::string_view bytes) override {
        text.replace(position, length, bytes);
    }
    void Substitute(const ByteTable& table) override {
        for (char& byte : text) {
            byte = static_cast<char>(table[static_cast<unsigned char>(byte)]);
        }
        substituted = table;
    }
    void SubstituteIn(const ByteTable& table, const std::vector<TextRange>& parts) override {
        for (const TextRange& part : parts) {
            ::Substitute(text.data() + part.from, part.to - part.from, table);
        }
        substituted = table;
    }
    // Stands for a text in a code page whose bytes are the text's own.
    bool SubstituteInPage(const ByteTable& table) override {
        if (!takesPageSubstitutions) {
            return false;
        }
        Substitute(table);
        return true;
    }
    std::string_view Text() const override { return text; }

    std::string text = "untouched";
    bool takesPageSubstitutions = true;
    std::optional<FileEncoding> loadedAs;
    // The table of the last cipher, which the editor's undo step for it inverts.
    ByteTable substituted{};
};

// Starts from the identity, so digits, punctuation, line breaks and bytes from 0x80 up map to
// themselves, then overwrites the letters. 'a' becomes 'n', and 'n', letter 13, becomes 'a' again
// since (13 + 13) % 26 is 0. The table is thus its own inverse, which the case of the undone
// cipher relies on.
ByteTable Rot13Table() {
    ByteTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<unsigned char>(byte);
    }
    for (int letter = 0; letter < 26; ++letter) {
        table['a' + letter] = static_cast<unsigned char>('a' + (letter + 13) % 26);
        table['A' + letter] = static_cast<unsigned char>('A' + (letter + 13) % 26);
    }
    return table;
}

class JournalReplay : public testing::Test {
protected:
    // Writes the file before taking its stamp, since the stamp describes the file on disk and is
    // dereferenced without a check. The last member stays empty; a test that needs an encoding
    // sets it afterwards.
    FileOrigin FileHolding(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
        WriteFileBytes(path, bytes);
        return {path, *FileStamp::Of(path), Checksum::Of(bytes), {}};
    }

    // GoogleTest makes a new fixture for each test, so each gets an empty folder of its own,
    // deleted with its files when the test ends.
    QTemporaryDir dir_;
};

TEST_F(JournalReplay, RecordsReplayedGiveTheTextAndTheLastChange) {
    const JournalRecord start = JournalRecord::Whole(Kind::Text, "Hello\r\n");
    const JournalRecord typed = JournalRecord::Insert(5, " world");
    const JournalRecord rot13 = JournalRecord::Substitute(Rot13Table());
    const FileOrigin file = FileHolding("a.txt", "from a file");
    struct Case {
        const char* name;
        std::vector<JournalRecord> records;
        std::string text;
        std::size_t lastChange;
    };
    const Case cases[] = {
        {"typed", {start, typed}, "Hello world\r\n", 11},
        {"deleted", {start, typed, JournalRecord::Delete(0, 6)}, "world\r\n", 0},
        {"a cipher", {start, typed, rot13}, "Uryyb jbeyq\r\n", 11},
        // Undo and redo come as the changes they make.
        {"a cipher undone", {start, typed, rot13, rot13}, "Hello world\r\n", 11},
        {"a cipher of the bytes in the code page",
         {start, typed, JournalRecord::SubstituteInPage(Rot13Table())},
         "Uryyb jbeyq\r\n",
         11},
        {"typing undone", {start, typed, JournalRecord::Delete(5, 6)}, "Hello\r\n", 5},
        {"saved: the file is the new origin",
         {start, typed, JournalRecord::FromFile(file), JournalRecord::Insert(0, ">")},
         ">from a file",
         1},
        {"a snapshot in place of what came before",
         {start, typed, JournalRecord::Whole(Kind::Snapshot, "kept"), JournalRecord::Delete(0, 1)},
         "ept",
         0},
        {"how the window stood changes nothing",
         {start, JournalRecord::State(1, "a.txt")},
         "Hello\r\n",
         0},
    };
    for (const Case& c : cases) {
        PlainText target;
        EXPECT_EQ(Replay(c.records, target), c.lastChange) << c.name;
        EXPECT_EQ(target.text, c.text) << c.name;
    }
}

// The file is loaded in the encoding the journal tells, or, from a journal that tells none, in
// the one its bytes suggest.
TEST_F(JournalReplay, TheFileIsLoadedInTheEncodingItWasReadIn) {
    FileOrigin told = FileHolding("d.txt", "d");
    told.encoding = FileEncoding::InCodePage(1251);
    // Both origins name the same unchanged file and differ only in the encoding, so a difference
    // in what the target is given can come only from that.
    FileOrigin untold = told;
    untold.encoding.reset();
    for (const FileOrigin& file : {told, untold}) {
        PlainText target;
        Replay({JournalRecord::FromFile(file)}, target);
        EXPECT_EQ(target.loadedAs, file.encoding);
    }
}

// Replayed onto another text than the one it was written against, a journal would make a wrong
// text: a changed or missing origin file restores nothing.
TEST_F(JournalReplay, AnOriginFileChangedSinceRestoresNothing) {
    const FileOrigin file = FileHolding("b.txt", "original");
    const std::vector<JournalRecord> records = {JournalRecord::FromFile(file),
                                                JournalRecord::Insert(0, "x")};
    struct Case {
        const char* name;
        void (*change)(const std::string& path);
    };
    // The cases share one file and run in this order: it is rewritten first and removed second, so
    // the removal needs no file of its own.
    const Case cases[] = {
        {"rewritten",
         [](const std::string& path) {
             // Eight bytes, as many as "original" has, so the size alone does not give the change
             // away.
             WriteFileBytes(path, "other!!!");
         }},
        {"gone",
         [](const std::string& path) {
             std::remove(path.c_str());
         }},
    };
    for (const Case& c : cases) {
        c.change(file.path);
        PlainText target;
        EXPECT_THROW(Replay(records, target), Exception) << c.name;
        EXPECT_EQ(target.text, "untouched") << c.name;
    }
}

TEST_F(JournalReplay, ARecordThatDoesNotFitStopsThereWithWhatCameBefore) {
    PlainText target;
    // The insert at 3 is at the very end of "abc" and still fits, giving "abcd". The delete would
    // reach from 2 to 7 in a text of 4 bytes, so it throws, and the record after it is not
    // replayed. What the first two records made stays in the target.
    EXPECT_THROW(Replay({JournalRecord::Whole(Kind::Text, "abc"), JournalRecord::Insert(3, "d"),
                         JournalRecord::Delete(2, 5), JournalRecord::Insert(0, "never")},
                        target),
                 Exception);
    EXPECT_EQ(target.text, "abcd");
}

// A cipher of the bytes in a code page that the text does not take (it is in none, or the table
// would misshape them) stops the replay there.
TEST_F(JournalReplay, ACipherInACodePageTheTextDoesNotTakeStopsTheReplay) {
    PlainText target;
    target.takesPageSubstitutions = false;
    EXPECT_THROW(
        Replay({JournalRecord::Whole(Kind::Text, "abc"), JournalRecord::Insert(3, "d"),
                JournalRecord::SubstituteInPage(Rot13Table()), JournalRecord::Insert(0, "never")},
               target),
        Exception);
    EXPECT_EQ(target.text, "abcd");
}

// A cipher record is replayed only with a table the editor could have made of that text: one
// that keeps its line breaks, its bytes from 0x80 up and its ASCII, and makes no two of its bytes
// one; otherwise the replay stops there with what came before.
TEST_F(JournalReplay, ACipherTableThatWouldMisshapeTheTextStopsTheReplay) {
    // The identity with the given pairs changed, so each case differs from a harmless table in
    // just the bytes it names.
    const auto Mapping = [](std::initializer_list<std::pair<char, char>> pairs) {
        ByteTable table{};
        for (int byte = 0; byte < 256; ++byte) {
            table[byte] = static_cast<unsigned char>(byte);
        }
        for (const auto& [from, to] : pairs) {
            table[static_cast<unsigned char>(from)] = static_cast<unsigned char>(to);
        }
        return table;
    };
    struct Case {
        const char* name;
        ByteTable table;
        bool fits;
    };
    // The table meets the text ">abc\xe9z\r\n", which holds no 'x'. Turning 'b' into 'x' therefore
    // keeps its bytes apart, and so does turning 'x' into 'b', while turning 'b' into 'a' would
    // merge two bytes that are there and could not be undone.
    const Case cases[] = {
        {"rot13", Rot13Table(), true},
        {"onto a byte the text does not hold", Mapping({{'b', 'x'}}), true},
        {"two bytes made one, one of them not in the text", Mapping({{'x', 'b'}}), true},
        {"a byte made a line break", Mapping({{'b', '\n'}}), false},
        {"a line break made a byte", Mapping({{'\r', 'r'}}), false},
        {"ASCII made a byte past 0x7F", Mapping({{'c', '\xe9'}}), false},
        {"a byte past 0x7F changed", Mapping({{'\xe9', '\xe8'}}), false},
        {"two of the text's bytes made one", Mapping({{'b', 'a'}}), false},
    };
    for (const Case& c : cases) {
        PlainText target;
        // The insert before the cipher shows what must survive a refusal, and the one after it
        // shows whether the replay went on. The escape \xe9 ends before the 'z' because 'z' is no
        // hex digit; a letter from a to f there would be read as part of it.
        const std::vector<JournalRecord> records = {
            JournalRecord::Whole(Kind::Text, "abc\xe9z\r\n"), JournalRecord::Insert(0, ">"),
            JournalRecord::Substitute(c.table), JournalRecord::Insert(0, "after")};
        if (c.fits) {
            EXPECT_NO_THROW(Replay(records, target)) << c.name;
            EXPECT_TRUE(target.text.starts_with("after")) << c.name;
        } else {
            EXPECT_THROW(Replay(records, target), Exception) << c.name;
            EXPECT_EQ(target.text, ">abc\xe9z\r\n") << c.name;
        }
    }
}

// A cipher replayed becomes an undo step of the editor's, which gives the text back through the
// inverse of the table it was given: also for a table that turns a byte the text lacks into one
// of the text's bytes or into what one of them becomes.
TEST_F(JournalReplay, AReplayedCipherIsUndoneByItsInverse) {
    // Unlike the helper of the test before, this one starts from rot13, so the pairs add a clash
    // to a real cipher.
    const auto Mapping = [](std::initializer_list<std::pair<char, char>> pairs) {
        ByteTable table = Rot13Table();
        for (const auto& [from, to] : pairs) {
            table[static_cast<unsigned char>(from)] = static_cast<unsigned char>(to);
        }
        return table;
    };
    // None of the remapped bytes is in "abc, d\r\n". With 'x' turned into ',' the table has two
    // sources for ',', and with 'x' turned into 'n' it has two for 'n', the other being 'a'.
    const struct {
        const char* name;
        ByteTable table;
    } cases[] = {
        {"rot13", Rot13Table()},
        {"a byte the text lacks made one it holds", Mapping({{'x', ','}})},
        {"a byte the text lacks made what one of its bytes becomes", Mapping({{'x', 'n'}})},
        {"a byte the text lacks made a line break", Mapping({{'x', '\n'}})},
    };
    const std::string original = "abc, d\r\n";
    for (const auto& c : cases) {
        PlainText target;
        Replay({JournalRecord::Whole(Kind::Text, original), JournalRecord::Substitute(c.table)},
               target);
        std::string undone = target.text;
        // Inverts the table the target was handed, not c.table, as the editor's undo would. Where
        // two bytes share a result, the inverse has to give back the one the text held: ',' and
        // not 'x'.
        Substitute(undone.data(), undone.size(), Inverse(target.substituted));
        EXPECT_EQ(undone, original) << c.name;
    }
}

// A text of its own is counted as it will come back, whatever a state told before; a file's text
// as the state told it.
TEST_F(JournalReplay, TheSummaryNamesWhatTheQuestionSays) {
    const FileOrigin file = FileHolding("c.txt", "c");
    struct Case {
        const char* name;
        std::vector<JournalRecord> records;
        bool unsaved;
        std::string from;
        std::size_t lines;
    };
    const Case cases[] = {
        {"the start text alone", {JournalRecord::Whole(Kind::Text, "one\r\ntwo")}, false, "", 2},
        {"typed",
         {JournalRecord::Whole(Kind::Text, ""), JournalRecord::Insert(0, "a\r\nb\nc\rd"),
          JournalRecord::Delete(0, 3)},
         true,
         "",
         3},
        {"opened, unchanged", {JournalRecord::FromFile(file)}, false, file.path, 4},
        {"opened and ciphered",
         {JournalRecord::FromFile(file), JournalRecord::Substitute(Rot13Table())},
         true,
         file.path,
         4},
        {"a snapshot", {JournalRecord::Whole(Kind::Snapshot, "s")}, true, "", 1},
    };
    for (const Case& c : cases) {
        std::vector<JournalRecord> records = c.records;
        records.insert(records.begin() + 1, JournalRecord::State(4, ""));
        const JournalSummary summary = Summarize(records);
        EXPECT_EQ(summary.unsaved, c.unsaved) << c.name;
        EXPECT_EQ(summary.from, c.from) << c.name;
        EXPECT_EQ(summary.lines, c.lines) << c.name;
    }
}

} // namespace
