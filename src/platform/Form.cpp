/*
 * Builds a window from its text description, then shows, sizes and closes it. LoadDescriptionText
 * parses the text, and a Loader creates the components, applies their properties and answers their
 * lookups of names and handlers; the Loaded calls and the binding of fields come last. The form
 * owns the components through components_, while byName_ holds plain pointers to them and to the
 * form itself. A bad description ends the load with an exception. DoCreate is not part of loading:
 * the creation handler it runs is only known afterwards.
 */
#include "Form.h"

#include "Application.h"
#include "ComponentClasses.h"
#include "Exceptions.h"
#include "Font.h"
#include "FormWindow.h"
#include "Menus.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>

// Builds the components of one description: all are created first, then they take their
// properties (so references may point forward), then each finishes loading.
class TForm::Loader : public DescriptionContext {
public:
    Loader(TForm& form, const Handlers& handlers)
        : form_(form)
        , handlers_(handlers) {}

    void CreateChildren(const DescriptionObject& object, TComponent& parent) {
        for (const DescriptionObject& child : object.children) {
            // A parent without an area for controls, which the base class reports as null, has its
            // children's widgets put straight in the window.
            QWidget* parentWidget = parent.ChildParent() ? parent.ChildParent() : &form_.Window();
            std::unique_ptr<TComponent> component = CreateComponent(child.className, parentWidget);
            component->SetName(child.name);
            // Names are unique in the whole window, not just among siblings, because references
            // look them up by name alone. The form's own name is already taken.
            if (!form_.byName_.emplace(child.name, component.get()).second) {
                throw Exception("Duplicate component name " + child.name);
            }
            // Stays valid after the move: only the pointer goes into components_, not the
            // component.
            TComponent& created = *component;
            form_.components_.push_back(std::move(component));
            parent.InsertChild(created);
            CreateChildren(child, created);
        }
    }

    void ApplyProperties(const DescriptionObject& object) {
        // Cannot fail: CreateChildren has entered each child's name and LoadDescriptionText the
        // form's.
        TComponent& component = *form_.byName_.at(object.name);
        for (const DescriptionProperty& property : object.properties) {
            component.SetProperty(property, *this);
        }
        for (const DescriptionObject& child : object.children) {
            ApplyProperties(child);
        }
    }

    TComponent& Reference(const std::string& name) override {
        const auto found = form_.byName_.find(name);
        if (found == form_.byName_.end()) {
            throw Exception("Unknown component " + name);
        }
        return *found->second;
    }

    TNotifyEvent Handler(const std::string& name) override {
        const auto found = handlers_.find(name);
        if (found == handlers_.end()) {
            throw Exception("Unknown event handler " + name);
        }
        return found->second;
    }

private:
    TForm& form_;
    // Only referred to, so a Loader must not outlive the map it was given; it lives within
    // LoadDescriptionText.
    const Handlers& handlers_;
};

TForm::TForm(TComponent*)
    : window_(std::make_unique<FormWindow>([this] {
        // Only the main form ends the event loop; for other forms this does nothing. Application
        // is null before the application object is built and after it is gone.
        if (Application != nullptr && Application->MainForm() == this) {
            QApplication::quit();
        }
    })) {
    AttachWidget(window_.get());
    window_->setCentralWidget(new QWidget); // owned by the window
}

TForm::~TForm() = default;

QMainWindow& TForm::Window() const {
    return *window_;
}

// Controls go into the central widget, so they are placed relative to the area below the menu bar.
QWidget* TForm::ChildParent() {
    return window_->centralWidget();
}

void TForm::LoadDescription(const QString& resource, const std::vector<FieldBinding>& fields,
                            const Handlers& handlers) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("Missing window description " + resource.toStdString());
    }
    LoadDescriptionText(file.readAll().toStdString(), fields, handlers);
}

void TForm::LoadDescriptionText(const std::string& text, const std::vector<FieldBinding>& fields,
                                const Handlers& handlers) {
    const DescriptionObject root = ParseDescription(text);
    SetName(root.name);
    // The form is entered first, so that ApplyProperties can start from the root and a reference
    // may name the window itself.
    byName_.emplace(root.name, this);
    Loader loader(*this, handlers);
    loader.CreateChildren(root, *this);
    loader.ApplyProperties(root);
    // Creation puts a parent ahead of its descendants, so the reverse order finishes children
    // before their parent, and the form last. With A holding A1, followed by B, the order is B,
    // A1, A, form.
    for (auto component = components_.rbegin(); component != components_.rend(); ++component) {
        (*component)->Loaded();
    }
    Loaded();
    for (const FieldBinding& field : fields) {
        // The loader still answers lookups here, so a field that names no component raises an
        // error too.
        if (!field.assign(loader.Reference(field.name))) {
            throw Exception(field.name + " has the wrong class");
        }
    }
}

void TForm::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    const std::string& name = property.name;
    if (name == "Caption") {
        window_->setWindowTitle(QString::fromUtf8(StringValue(property)));
    } else if (name == "ClientWidth") {
        SetClientWidth(IntValue(property));
    } else if (name == "ClientHeight") {
        SetClientHeight(IntValue(property));
    } else if (name == "Position") {
        const std::string& position = IdentifierValue(property);
        if (position != "poScreenCenter" && position != "poDesigned") {
            BadValue(property);
        }
        centred_ = position == "poScreenCenter";
    } else if (name == "BorderStyle") {
        if (IdentifierValue(property) != "bsToolWindow") {
            BadValue(property);
        }
        window_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
        // The size is not fixed yet, since the client width and height may still follow in the
        // description; Show does it.
        fixedSize_ = true;
    } else if (name == "Menu") {
        // The window takes ownership of the menu bar.
        window_->setMenuBar(context.ReferenceTo<TMainMenu>(property).MenuBar());
    } else if (name == "OnCreate") {
        onCreate_ = context.Handler(IdentifierValue(property));
    } else if (!ApplyFontProperty(*window_, property)) {
        TWinControl::SetProperty(property, context);
    }
}

void TForm::SetClientWidth(int width) {
    window_->resize(width, window_->height());
}

// The client area lies below the menu bar.
void TForm::SetClientHeight(int height) {
    // With a menu bar 22 pixels high, a client height of 300 makes the window 322 high. The bar
    // counts only once it is set; before that the height is used as it is.
    const int menuHeight = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    window_->resize(window_->width(), height + menuHeight);
}

void TForm::Show() {
    // Centred on the first showing only, so a window that was moved and then hidden comes back
    // where it was left.
    if (!shownBefore_ && centred_) {
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        QRect frame = window_->frameGeometry();
        frame.moveCenter(screen.center());
        window_->move(frame.topLeft());
    }
    if (fixedSize_) {
        window_->setFixedSize(window_->size());
    }
    shownBefore_ = true;
    window_->show();
    // Showing a window that is already visible changes nothing, so these two bring it to the front
    // and ask for the focus.
    window_->raise();
    window_->activateWindow();
}

void TForm::Hide() {
    window_->hide();
}

void TForm::Close() {
    window_->close();
}

// TApplication::Adopt calls this after recording the form, so the handler can already reach the
// main form. It does not go through Guarded: an error here reaches the caller.
void TForm::DoCreate() {
    if (onCreate_) {
        onCreate_(this);
    }
}

void TForm::Dispatch(TMessage&) {}
