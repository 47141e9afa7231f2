/*
 * Checks ParseDescription, which turns the text of a form description into a tree of
 * DescriptionObject, from both sides. One test parses a small nested form and reads names, values
 * and children back out of the tree. The other feeds it faulty texts and looks for the message of
 * the exception each one raises.
 */
#include "descriptions/Description.h"

#include "errors/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Description, ReadsNestedObjectsAndEveryKindOfValue) {
    // The string value runs over two lines: a doubled quote stands for one, #9 and #233 are
    // character codes written outside the quotes, and + joins the next piece, so the result holds
    // a tab and, as UTF-8, U+00E9.
    const DescriptionObject root = ParseDescription(R"(object Form1: TForm1
  Caption = 'It''s'#9'here' +
    ' and there'#233
  ClientHeight = -11
  Options = [ofOne, ofTwo]
  Action = Action_Open
  object Inner: TPanel
    Lines.Strings = (
      ''
      ' ')
  end
end
)");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    ASSERT_EQ(root.properties.size(), 4u);
    EXPECT_EQ(root.properties[0].value.kind, DescriptionValue::Kind::String);
    EXPECT_EQ(root.properties[0].value.text, "It's\there and there\u00e9");
    EXPECT_EQ(root.properties[1].value.integer, -11);
    EXPECT_EQ(root.properties[2].value.items, (std::vector<std::string>{"ofOne", "ofTwo"}));
    EXPECT_EQ(root.properties[3].value.kind, DescriptionValue::Kind::Identifier);
    EXPECT_EQ(root.properties[3].value.text, "Action_Open");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].properties[0].name, "Lines.Strings");
    EXPECT_EQ(root.children[0].properties[0].value.items, (std::vector<std::string>{"", " "}));
}

TEST(Description, FaultsNameTheirLine) {
    std::string nested;
    for (int depth = 0; depth < 20000; ++depth) {
        nested += "object A: TA\n";
    }
    const std::pair<std::string, const char*> cases[] = {
        {nested, "line 101: objects nested more than 100 deep"},
        {"object A: TA\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object A: TA\n  Caption 'x'\nend\n", "line 2: '=' expected"},
        {"object A: TA\n  Width = 1\n", "end of text inside an object"},
        {"object A: TA\nend\nmore", "text after the last end"},
        {"thing A: TA\nend\n", "'object' expected"},
        {"object A: TA\n  Lines.Strings = (\n    abc )\nend\n", "line 3: a string expected"},
        {"object A: TA\n  Lines.Strings = (\n    'abc'", "line 3: ')' expected"},
        {"object A: TA\n  Options = [a, b", "line 2: ']' expected"},
        {"object A: TA\n  Width = 99999999999999999999\nend\n", "line 2: number out of range"},
        {"object A: TA\n  Caption = #321\nend\n", "line 2: character code out of range"},
        {"object A: TA\n  Caption = #-1\nend\n", "line 2: character code out of range"},
        {"object A: TA\n  Caption = 'a' +\n  Width = 1\nend\n", "line 3: a string expected"},
        {"object A: TA\n  Width = -\nend\n", "line 2: a number expected"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseDescription(text);
            ADD_FAILURE() << "accepted: " << text.substr(0, 100);
        } catch (const Exception& error) {
            // Only part of the message is compared, so the cases need not spell out the text
            // around it.
            EXPECT_NE(error.Message().find(message), std::string::npos) << error.Message();
        }
    }
}

} // namespace
