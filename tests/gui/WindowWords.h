#pragma once

#include <QList>
#include <QString>
#include <vector>

class QAction;
class QWidget;

// A word shown or spoken, with where it was found.
struct Word {
    QString where;
    QString text;
};

// Every word a window shows or speaks: its title; each widget's text, hint and accessible name
// and description (what a screen reader says); each menu item's, down the submenus.
std::vector<Word> WordsOf(QWidget& window);
