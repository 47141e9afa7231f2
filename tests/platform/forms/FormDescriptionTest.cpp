/*
 * Feeds short window descriptions to a small form and checks what comes of them: components made,
 * a field filled, an event reaching its handler, or an error. The form loads its text in its
 * constructor, so a bad description surfaces as an exception from there. A helper turns that
 * exception into its message, which the tests compare word for word.
 */
#include "controls/Actions.h"
#include "controls/RichEdit.h"
#include "forms/Form.h"

#include <gtest/gtest.h>

// A window with one handler, which counts its runs.
class DescribedForm : public TForm {
    Q_OBJECT

public:
    // A null editorField leaves the bindings empty; otherwise the component named Editor is handed
    // back through that pointer, whose target must outlive the load.
    explicit DescribedForm(const std::string& text, TRichEdit** editorField = nullptr)
        : TForm(nullptr) {
        std::vector<FieldBinding> fields;
        if (editorField != nullptr) {
            fields.push_back(Field("Editor", *editorField));
        }
        LoadDescriptionText(text, fields);
    }

    // Q_INVOKABLE enters the method in the meta-object, where a name from a description, as in
    // OnExecute = Count, can be looked up at run time.
    Q_INVOKABLE void Count(TObject*) { ++runs; }
    // Not an event handler: no sender.
    Q_INVOKABLE void Uncounted() {}

    int runs = 0;
};

namespace {

// The form lives only inside the try block; a load that succeeds yields "no error", which matches
// none of the expected messages.
std::string LoadError(const std::string& text, TRichEdit** field = nullptr) {
    try {
        DescribedForm form(text, field);
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no error";
}

TEST(FormDescription, EveryUnknownNameIsAnErrorNamingIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"object F: TForm\n object Editor: TRichEdit\n  WordWarp = True\n end\nend",
         "line 3: unknown property WordWarp of Editor"},
        {"object F: TForm\n object X: TRichEditor\n end\nend",
         "line 2: unknown component class TRichEditor"},
        {"object F: TForm\n object A: TAction\n  OnExecute = Unknown\n end\nend",
         "line 3: unknown event handler Unknown"},
        {"object F: TForm\n object A: TAction\n  OnExecute = Uncounted\n end\nend",
         "line 3: unknown event handler Uncounted"},
        {"object F: TForm\n object Editor: TRichEdit\n  PopupMenu = Nowhere\n end\nend",
         "line 3: unknown component Nowhere"},
        {"object F: TForm\n object Editor: TRichEdit\n  WordWrap = 3\n end\nend",
         "line 3: invalid value of property WordWrap"},
        {"object F: TForm\n object Editor: TRichEdit\n  Width = 99999999999\n end\nend",
         "line 3: invalid value of property Width"},
        {"object F: TForm\n object A: TAction\n end\n object A: TAction\n end\nend",
         "line 4: duplicate component name A"},
        {"object F: TForm\n object M: TMainMenu\n  object A: TAction\n  end\n end\nend",
         "line 3: A cannot be placed in M"},
        {"object F: TForm\n object I: TImage\n  Picture = ':/nowhere.jpg'\n end\nend",
         "line 3: missing picture :/nowhere.jpg"},
        {"object F: TForm\n object M: TMainMenu\n  object I: TMenuItem\n   ShortCut = 16496\n"
         "  end\n end\nend",
         "line 4: invalid value of property ShortCut"}, // Ctrl+F1: not a letter or digit
        {"object F: TForm\n object D: TOpenDialog\n  Filter = 'Text|*.txt|Other'\n end\nend",
         "line 3: invalid value of property Filter"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(LoadError(text), "Window description, " + message);
    }
}

TEST(FormDescription, FillsFieldsAndChecksTheirClass) {
    TRichEdit* editor = nullptr;
    DescribedForm form("object F: TForm\n object Editor: TRichEdit\n  Lines.Strings = ('a' 'b')\n "
                       "end\nend",
                       &editor);
    ASSERT_NE(editor, nullptr);
    // Both strings end in a two-character line break, the last one too: 2 * (1 + 2) = 6.
    EXPECT_EQ(editor->GetTextLen(), 6u);

    // A field of another type than the component is refused too, with a message that carries no
    // line number.
    EXPECT_EQ(LoadError("object F: TForm\n object Editor: TAction\n end\nend", &editor),
              "Editor has the wrong class");
}

TEST(FormDescription, EventsReachTheirHandlers) {
    DescribedForm form("object F: TForm\n object A: TAction\n  OnExecute = Count\n end\nend");
    form.FindComponent<TAction>("A").Execute();
    EXPECT_EQ(form.runs, 1);
}

} // namespace

#include "FormDescriptionTest.moc"
