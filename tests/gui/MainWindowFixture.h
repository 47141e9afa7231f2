/*
 * Gives each GUI test its own pair of windows, built and shown before the test body and destroyed
 * after it, with short accessors through which the test types, clicks and reads. The globals Form1
 * and Form2 point at the objects the fixture owns, so code that goes through them works on the
 * same windows.
 */
#pragma once

#include "Form_main.h"
#include "Unit2.h"
#include "controls/Menus.h"
#include "controls/Panels.h"
#include "forms/Application.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Both windows as start-up makes them, the main one shown, fresh for every test.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        form1_ = std::make_unique<TForm1>(Application);
        Form1 = form1_.get();
        form2_ = std::make_unique<TForm2>(Application);
        Form2 = form2_.get();
        // Both globals are set before either DoCreate, so whatever creation runs can already reach
        // both forms.
        form1_->DoCreate();
        form2_->DoCreate();
        form1_->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1_->Window()));
    }

    void TearDown() override {
        form2_.reset();
        form1_.reset();
        Form1 = nullptr;
        Form2 = nullptr;
    }

    TForm1& Main() { return *form1_; }
    TForm2& About() { return *form2_; }
    TextView& View() { return Main().RichEdit1->View(); }
    QWidget& EditorWidget() { return View().Widget(); }

    std::string Text() {
        const std::size_t n = Main().RichEdit1->GetTextLen();
        // One char more than the text, for a terminator that the resize cuts off again; taking the
        // length from GetTextLen keeps NUL bytes inside the text.
        std::string text(n + 1, '\0');
        Main().RichEdit1->GetTextBuf(text.data(), n + 1);
        text.resize(n);
        return text;
    }
    void SetText(const std::string& text) {
        Main().RichEdit1->SetTextBuf(text.data(), text.size());
    }

    TToolButton& ToolButton(const std::string& name) {
        return Main().FindComponent<TToolButton>(name);
    }
    void Click(const std::string& toolButton) {
        QTest::mouseClick(ToolButton(toolButton).Button(), Qt::LeftButton);
    }
    QAction& MenuItem(const std::string& name) {
        return *Main().FindComponent<TMenuItem>(name).Action();
    }

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};
