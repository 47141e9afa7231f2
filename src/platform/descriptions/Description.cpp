/*
 * Reads a window description by recursive descent, straight from the characters without a separate
 * token pass. Document reads one root object; Object reads properties and nested objects until its
 * end, and Value picks a reader by the first character. All of them advance the shared position
 * pos_, and most skip leading white space themselves. The first fault throws a DescriptionError
 * through Fail, so no reader returns a partial result or has to restore state after an error.
 */
#include "Description.h"

#include <QString>
#include <cctype>
#include <charconv>

namespace {

// Far deeper than any window nests its components; the reader recurses once a level.
constexpr int kMostDepth = 100;

class Parser {
public:
    explicit Parser(const std::string& text)
        : text_(text) {}

    DescriptionObject Document() {
        DescriptionObject root = Object();
        SkipSpace();
        if (pos_ != text_.size()) {
            Fail("text after the last end");
        }
        return root;
    }

private:
    DescriptionObject Object() {
        ExpectWord("object");
        // Counted on entry and given back at end, so siblings do not add up: 100 nested levels
        // pass and the 101st fails.
        if (++depth_ > kMostDepth) {
            Fail("objects nested more than " + std::to_string(kMostDepth) + " deep");
        }
        DescriptionObject object;
        object.line = Line();
        object.name = Identifier();
        Expect(':');
        object.className = Identifier();
        for (;;) {
            // Only peeked at, because the word may be the start of a property name such as
            // Font.Height, which DottedIdentifier must read again from its beginning.
            const std::string word = PeekWord();
            if (word == "end") {
                Identifier();
                --depth_;
                return object;
            }
            if (word == "object") {
                object.children.push_back(Object());
                continue;
            }
            DescriptionProperty property;
            // Skipped before Line() is asked; otherwise the property would get the line on which
            // the previous value ended.
            SkipSpace();
            property.line = Line();
            property.name = DottedIdentifier();
            Expect('=');
            property.value = Value();
            object.properties.push_back(std::move(property));
        }
    }

    DescriptionValue Value() {
        SkipSpace();
        DescriptionValue value;
        const char c = Peek();
        if (c == '\'' || c == '#') {
            value.kind = DescriptionValue::Kind::String;
            value.text = StringConstant();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            value.kind = DescriptionValue::Kind::Integer;
            value.integer = Integer();
        } else if (c == '[') {
            value.kind = DescriptionValue::Kind::Set;
            value.items = Items('[', ']', [this] { return Identifier(); });
        } else if (c == '(') {
            value.kind = DescriptionValue::Kind::List;
            value.items = Items('(', ')', [this] { return StringConstant(); });
        } else {
            // Everything else is tried as a name, True and False included. At the end of the text
            // Identifier then fails with "a name expected".
            value.kind = DescriptionValue::Kind::Identifier;
            value.text = DottedIdentifier();
        }
        return value;
    }

    template <typename ReadItem>
    std::vector<std::string> Items(char open, char close, ReadItem readItem) {
        Expect(open);
        std::vector<std::string> items;
        SkipSpace();
        // Commas are optional, so [a b] and [a, b] give the same two items, and [] gives none.
        // Peek returns a zero character at the end of the text, which is not the closing one, so
        // the check inside the loop is what stops an unclosed set or list.
        while (Peek() != close) {
            if (pos_ >= text_.size()) {
                Fail(std::string("'") + close + "' expected");
            }
            items.push_back(readItem());
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                SkipSpace();
            }
        }
        Expect(close);
        return items;
    }

    // Quoted runs and #code characters written together, or joined by '+' across lines.
    std::string StringConstant() {
        // For example, 'It''s'#33 gives It's! as one string: the quoted run yields It's and code
        // 33 adds the exclamation mark. White space without a '+' ends the constant, which is how
        // the strings of a list are told apart.
        std::string result;
        do {
            SkipSpace();
            if (Peek() != '\'' && Peek() != '#') {
                Fail("a string expected");
            }
            while (Peek() == '\'' || Peek() == '#') {
                if (Peek() == '\'') {
                    QuotedRun(result);
                } else {
                    ++pos_;
                    AppendCharacter(Integer(), result);
                }
            }
        } while (SkipPlus());
        return result;
    }

    void QuotedRun(std::string& result) {
        ++pos_;
        for (;;) {
            // A string may not run over a line break, so a forgotten quote is reported on its own
            // line instead of swallowing the text after it.
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                Fail("unterminated string");
            }
            if (text_[pos_] == '\'') {
                // A doubled quote stands for one quote character and does not end the run.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    result += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return;
            }
            result += text_[pos_++];
        }
    }

    // Consumes a '+' joining two strings, if one follows.
    bool SkipPlus() {
        const std::size_t saved = pos_;
        SkipSpace();
        if (Peek() == '+') {
            ++pos_;
            return true;
        }
        // The white space is given back when no '+' follows, leaving the position just behind the
        // string.
        pos_ = saved;
        return false;
    }

    long long Integer() {
        SkipSpace();
        const std::size_t start = pos_;
        if (Peek() == '-') {
            ++pos_;
        }
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        // Catches both no digits at all and a lone minus sign, so that the failure of from_chars
        // below can only mean a number too large for long long.
        if (pos_ == start || text_.compare(start, pos_ - start, "-") == 0) {
            Fail("a number expected");
        }
        long long value = 0;
        if (std::from_chars(text_.data() + start, text_.data() + pos_, value).ec != std::errc{}) {
            Fail("number out of range");
        }
        return value;
    }

    // A #code character: the descriptions' texts are UTF-8, and a code names a character of
    // the 8-bit Latin-1 set.
    void AppendCharacter(long long code, std::string& text) const {
        // Integer also accepts a minus sign, so a negative code has to be refused here.
        if (code < 0 || code > 255) {
            Fail("character code out of range (0 to 255)");
        }
        // Codes from 128 up need two bytes in UTF-8: 233 becomes C3 A9, where the bare byte E9
        // would be malformed.
        text += QString(QChar(static_cast<char16_t>(code))).toStdString();
    }

    std::string Identifier() {
        SkipSpace();
        const std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
            ++pos_;
        }
        if (pos_ == start) {
            Fail("a name expected");
        }
        return text_.substr(start, pos_ - start);
    }

    std::string DottedIdentifier() {
        std::string name = Identifier();
        // The dot must follow the name directly, since Peek does not skip white space.
        while (Peek() == '.') {
            ++pos_;
            name += '.' + Identifier();
        }
        return name;
    }

    std::string PeekWord() {
        const std::size_t saved = pos_;
        SkipSpace();
        // Checked before Identifier so that a missing end is reported as such and not as a missing
        // name.
        if (pos_ >= text_.size()) {
            Fail("end of text inside an object");
        }
        std::string word = Identifier();
        pos_ = saved;
        return word;
    }

    void ExpectWord(const std::string& word) {
        if (Identifier() != word) {
            Fail("'" + word + "' expected");
        }
    }

    void Expect(char c) {
        SkipSpace();
        if (Peek() != c) {
            Fail(std::string("'") + c + "' expected");
        }
        ++pos_;
    }

    // The zero character at the end matches nothing the grammar expects, so callers can compare
    // without checking the bounds first.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }

    // Counted on from where it was last asked, so that reading stays linear in the text.
    int Line() const {
        // The count only runs forward; if pos_ has been set back behind it, counting starts again
        // from the top.
        if (pos_ < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        for (; counted_ < pos_ && counted_ < text_.size(); ++counted_) {
            line_ += text_[counted_] == '\n';
        }
        return line_;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw DescriptionError(Line(), what); }

    // Only a reference: the text must outlive the parser, as it does in ParseDescription. The
    // resulting objects hold their own copies.
    const std::string& text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // Mutable because Line and Fail are const yet move this cached count on; line_ is the line
    // number at counted_, so the two must change together.
    mutable std::size_t counted_ = 0;
    mutable int line_ = 1;
};

} // namespace

DescriptionObject ParseDescription(const std::string& text) {
    return Parser(text).Document();
}

DescriptionError::DescriptionError(int line, const std::string& what)
    : Exception("Window description, line " + std::to_string(line) + ": " + what) {}
