/*
 * Works the windows by keys and through Qt's accessibility interfaces instead of the mouse. The
 * toolbar test is one long walk in which each key goes to whatever widget the key before it left
 * focused, so its steps depend on their order. The other tests send keys straight to a known
 * widget, or query the accessible objects for roles, names and actions.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"

#include <QAccessible>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

class KeyboardReach : public MainWindowFixture {
protected:
    // Needs a focused widget, so a test focuses the editor before its first key.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // With nothing focused the name is empty, so a comparison fails with a readable message
    // instead of a null access.
    QString FocusedName() {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QString() : focus->accessibleName();
    }
};

// Without a mouse: F6 to the toolbar, arrows along it, Space to press, F6 back to the text.
TEST_F(KeyboardReach, TheToolbarTogglesWorkFromTheKeyboard) {
    EditorWidget().setFocus();
    SetText("Agent 007");
    Key(Qt::Key_F6);
    EXPECT_EQ(FocusedName(), "Open");
    // Open is the first button, so Left goes round to the last one, and further Lefts walk back
    // from there.
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedName(), "Close") << "the arrows wrap round";
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedName(), "Convert Numbers");
    Key(Qt::Key_Space);
    EXPECT_TRUE(Main().ToolButton_ConvertNumbers->Down());
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedName(), "WordWrap");
    Key(Qt::Key_Space);
    EXPECT_TRUE(Main().RichEdit1->WordWrap());
    Key(Qt::Key_Home);
    EXPECT_EQ(FocusedName(), "Open");
    Key(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), &EditorWidget());
    Key(Qt::Key_R, Qt::ControlModifier);
    // Convert Numbers is down, so the digits turn too, by five: 0 becomes 5, and 7 becomes 12,
    // which wraps to 2. The letters turn by 13, "Agent" to "Ntrag".
    EXPECT_EQ(Text(), "Ntrag 552");
    Key(Qt::Key_F6);
    // Escape is a second way back to the text besides F6.
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &EditorWidget());
}

// Voice control and switch access press a check button through its accessible action.
TEST_F(KeyboardReach, TheAccessibleToggleOfWordWrapWrapsTheText) {
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(Main().ToolButton_WordWrap->Button());
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->role(), QAccessible::CheckBox);
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Main().RichEdit1->WordWrap());
    // The same action a second time must switch wrapping off again, so it is a true toggle and not
    // just a switch on.
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(Main().RichEdit1->WordWrap());
}

TEST_F(KeyboardReach, TheMenuKeyAndShiftF10OpenTheContextMenu) {
    QMenu* menu = Main().FindComponent<TPopupMenu>("PopupMenu1").Menu();
    // The first pair sets the type for the whole list. Its modifiers are spelt as
    // KeyboardModifiers so that the plain ShiftModifier of the second pair converts to that type.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}, {Qt::Key_F10, Qt::ShiftModifier}}) {
        EditorWidget().setFocus();
        QTest::keyClick(&EditorWidget(), key, modifiers);
        EXPECT_TRUE(menu->isVisible()) << key;
        // Hidden again so that the next round's check can only pass through its own key.
        menu->hide();
    }
}

TEST_F(KeyboardReach, EscapeClosesTheAboutWindowWhichIsADialog) {
    MenuItem("About1").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&About().Window())->role(),
              QAccessible::Dialog);
    About().Window().activateWindow();
    QTest::keyClick(&About().Window(), Qt::Key_Escape);
    EXPECT_FALSE(About().Window().isVisible());
}

// What a screen reader finds in the main window: every control named, nothing hidden.
TEST_F(KeyboardReach, TheWindowsTreeHasNoUnnamedOrHiddenControls) {
    QStringList unnamed;
    // A std::function, because the lambda calls itself by name to go down the tree.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            const QAccessible::Role role = child->role();
            const bool control = role == QAccessible::PushButton || role == QAccessible::CheckBox ||
                                 role == QAccessible::EditableText ||
                                 role == QAccessible::StatusBar;
            // A control that has a name but is invisible is listed too; the list holds role
            // numbers in hexadecimal for the failure message.
            if (control && (child->text(QAccessible::Name).isEmpty() || child->state().invisible)) {
                unnamed << QString::number(role, 16);
            }
            // Goes below nodes of other roles as well, since controls may sit inside plain
            // containers.
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(&Main().Window()));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(',').toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&EditorWidget())->text(QAccessible::Name),
              "Text");
}

} // namespace
