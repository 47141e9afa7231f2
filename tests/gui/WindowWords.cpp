/*
 * Gathers the text a window offers to a reader or listener into one flat list, each entry with a
 * path to where it was found. WordsOf walks the window and its descendant widgets and hands a menu
 * bar's actions to AddMenuWords, which calls itself for submenus. Each string passes through
 * AddWord, so empty ones never reach the list.
 */
#include "WindowWords.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

void AddWord(std::vector<Word>& words, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        words.push_back({where, text});
    }
}

void AddMenuWords(std::vector<Word>& words, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        const QString name = where + " > " + action->text();
        AddWord(words, name + " (text)", action->text());
        // Qt makes a hint from the action's text when none was set, so an item can be listed twice
        // with nearly the same words.
        AddWord(words, name + " (hint)", action->toolTip());
        AddWord(words, name + " (status tip)", action->statusTip());
        if (action->menu() != nullptr) {
            AddMenuWords(words, name, action->menu()->actions());
        }
    }
}

} // namespace

std::vector<Word> WordsOf(QWidget& window) {
    std::vector<Word> words;
    AddWord(words, "window title", window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren gives the descendants only; without this the window's own hint and accessible
    // name would be missed.
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        const QString where =
            QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        AddWord(words, where + " (hint)", widget->toolTip());
        AddWord(words, where + " (accessible name)", widget->accessibleName());
        AddWord(words, where + " (accessible description)", widget->accessibleDescription());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            AddWord(words, where + " (text)", button->text());
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            AddWord(words, where + " (text)", label->text());
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            AddMenuWords(words, where, bar->actions());
        }
    }
    return words;
}
