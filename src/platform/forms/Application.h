#pragma once

#include "descriptions/Component.h"

#include <QString>
#include <QTranslator>
#include <exception>
#include <memory>
#include <vector>

class QApplication;
class TForm;

// The one application object: owns Qt's application and every window made through it.
class TApplication : public TComponent {
public:
    TApplication(int argc, char** argv);
    ~TApplication() override;

    // Our own words and Qt's follow the user's language, where there is a translation for it;
    // call before any window is made, as the windows take their words when they are built.
    void Initialize();
    // The icon of the program and of every window without one of its own.
    void SetIcon(const QString& resource);
    // The first window created becomes the main window; its OnCreate runs once it is built.
    template <typename Form> void CreateForm(Form*& reference);
    void Run();
    void ShowException(std::exception_ptr error);

    const QString& Title() const { return title_; }

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> qtTranslations_;
    std::unique_ptr<QTranslator> ownTranslations_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

// The title rule: the file name up to its first full stop, all but the first character in
// lower case.
QString TitleFromExecutableName(const QString& fileName);

template <typename Form> void TApplication::CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(this);
    reference = form.get();
    Adopt(std::move(form));
}
