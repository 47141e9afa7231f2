#include "textview/CharacterRefusal.h"

#include "errors/Exceptions.h"

#include <QLocale>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

// A one-byte text holds Latin-1 and nothing beyond; the message names the first character it
// cannot hold, a pair of surrogates as one character.
TEST(CharacterRefusal, AOneByteTextHoldsLatin1OnlyAndNamesTheFirstCharacterBeyond) {
    struct Case {
        bool utf8;
        QString text;
        const char* refusal; // empty: held
    };
    const Case cases[] = {
        {false, QStringLiteral("Gr\u00fc\u00dfe \u00ff"), ""},
        {false, QStringLiteral("a\u20acb\u0100"), "\u201c\u20ac\u201d (U+20AC)"},
        {false, QString::fromUtf8("x\xf0\x9f\x98\x80"), "(U+1F600)"},
        {true, QString::fromUtf8("a\u20ac\xf0\x9f\x98\x80"), ""},
    };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the quotation marks
    QsciScintilla editor;
    const CharacterRefusal refusal(editor);
    for (const Case& c : cases) {
        editor.setUtf8(c.utf8);
        const bool held = std::string(c.refusal).empty();
        EXPECT_EQ(refusal.CanHold(c.text), held) << c.text.toStdString();
        if (held) {
            EXPECT_NO_THROW(refusal.RequireHoldable(c.text));
            continue;
        }
        try {
            refusal.RequireHoldable(c.text);
            ADD_FAILURE() << c.text.toStdString() << " was held";
        } catch (const Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
        }
    }
}

} // namespace
