/*
 * Feeds short texts to ParseDescription and checks the tree of objects it returns for a
 * well-formed one and the message of the exception it throws for a faulty one.
 */
#include "Description.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(Description, ReadsNestedObjectsAndEveryKindOfValue) {
    const DescriptionObject root = ParseDescription(R"(object Form1: TForm1
  Caption = 'It''s'#9'here' +
    ' and there'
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
    // A doubled quote stands for one apostrophe, #9 is a tab, and the + joins the string on the
    // next line.
    EXPECT_EQ(root.properties[0].value.text, "It's\there and there");
    EXPECT_EQ(root.properties[1].value.integer, -11);
    EXPECT_EQ(root.properties[2].value.items, (std::vector<std::string>{"ofOne", "ofTwo"}));
    EXPECT_EQ(root.properties[3].value.kind, DescriptionValue::Kind::Identifier);
    EXPECT_EQ(root.properties[3].value.text, "Action_Open");
    ASSERT_EQ(root.children.size(), 1u);
    // The dotted name stays whole, and the list keeps its empty and blank strings untrimmed.
    EXPECT_EQ(root.children[0].properties[0].name, "Lines.Strings");
    EXPECT_EQ(root.children[0].properties[0].value.items, (std::vector<std::string>{"", " "}));
}

TEST(Description, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"object A: TA\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object A: TA\n  Caption 'x'\nend\n", "line 2: '=' expected"},
        {"object A: TA\n  Width = 1\n", "end of text inside an object"},
        {"object A: TA\nend\nmore", "text after the last end"},
        {"thing A: TA\nend\n", "'object' expected"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseDescription(text);
            // Reached only if the parser did not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Exception& error) {
            // The expected text may stand anywhere in the message, so wording around it does not
            // matter.
            EXPECT_NE(error.Message().find(message), std::string::npos) << error.Message();
        }
    }
}

} // namespace
