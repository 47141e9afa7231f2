/*
 * Measures the text of a laid-out window against the room its labels and buttons have, reporting
 * each misfit as a test failure that names the text.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

// Every label's and button's text of a window of fixed size is shown whole inside it.
inline void ExpectEveryTextFits(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue; // a picture
        }
        // A wrapping label can grow only downwards, so its height at the present width decides;
        // one that does not wrap must fit in width too.
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << label->text().toStdString();
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        EXPECT_TRUE(window.rect().contains(label->geometry())) << label->text().toStdString();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The & marking the shortcut letter is not drawn, so "Schl&ießen" is measured as
        // "Schließen", against the button's inside without its frame.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')),
                  inside.width())
            << button->text().toStdString();
    }
}
