/*
 * Builds a window from a text description and governs how it first appears. LoadDescriptionText
 * parses the text and hands the tree to Loader, which fills components_ (the owner) and byName_
 * (plain pointers to them, plus the form itself); then the components finish loading and the
 * caller's fields are filled. Loading has to come before Show, which relies on the size and
 * placement settings that the properties leave behind. Closing the window comes back to the form
 * through the callback given to FormWindow.
 */
#include "Form.h"

#include "FormWindow.h"
#include "ScreenPlacement.h"
#include "controls/Menus.h"
#include "descriptions/Font.h"
#include "errors/Exceptions.h"
#include "forms/ComponentClasses.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QMetaMethod>
#include <QScreen>

// Builds the components of one description: all are created first, then they take their
// properties (so references may point forward), then each finishes loading.
class TForm::Loader : public DescriptionContext {
public:
    explicit Loader(TForm& form)
        : form_(form) {}

    // Works depth first, so a parent precedes its children in components_. The form's own name is
    // registered before this runs, so a component that repeats it counts as a duplicate too.
    void CreateChildren(const DescriptionObject& object, TComponent& parent) {
        for (const DescriptionObject& child : object.children) {
            // A parent that offers no widget for children leaves them to the window itself.
            QWidget* parentWidget = parent.ChildParent() ? parent.ChildParent() : &form_.Window();
            std::unique_ptr<TComponent> component = CreateComponent(child, parentWidget);
            component->SetName(child.name, child.line);
            if (!form_.byName_.emplace(child.name, component.get()).second) {
                throw DescriptionError(child.line, "duplicate component name " + child.name);
            }
            // Taken before the move below, which leaves `component` null.
            TComponent& created = *component;
            form_.components_.push_back(std::move(component));
            parent.InsertChild(created);
            CreateChildren(child, created);
        }
    }

    void ApplyProperties(const DescriptionObject& object) {
        // The lookup cannot fail: CreateChildren has registered the children's names, and
        // LoadDescriptionText the root's. The root finds the form, so a form's properties take the
        // same path as a component's.
        TComponent& component = *form_.byName_.at(object.name);
        for (const DescriptionProperty& property : object.properties) {
            component.SetProperty(property, *this);
        }
        for (const DescriptionObject& child : object.children) {
            ApplyProperties(child);
        }
    }

    TComponent& Reference(const DescriptionProperty& property) override {
        TComponent* component = Find(IdentifierValue(property));
        if (component == nullptr) {
            throw DescriptionError(property.line, "unknown component " + property.value.text);
        }
        return *component;
    }

    TNotifyEvent Handler(const DescriptionProperty& property) override {
        // Qt looks a method up by its exact signature, so a handler with another parameter list
        // counts as unknown.
        const std::string signature = IdentifierValue(property) + "(TObject*)";
        // metaObject() is virtual, and while a derived constructor runs it gives that class's
        // methods. Called from TForm's own constructor, it would not find the derived handlers.
        const QMetaObject& meta = *form_.metaObject();
        const int index = meta.indexOfMethod(signature.c_str());
        if (index < 0) {
            throw DescriptionError(property.line, "unknown event handler " + property.value.text);
        }
        // The closure refers to the form, so it must not be called after the form is gone. The
        // direct connection runs the handler before the call returns.
        return [&form = form_, method = meta.method(index)](TObject* sender) {
            method.invoke(&form, Qt::DirectConnection, Q_ARG(TObject*, sender));
        };
    }

    QString Translate(const std::string& text) override {
        // Where no installed translator knows the text, Qt returns it as written, so translators
        // have to be installed before the description loads.
        return QCoreApplication::translate(form_.translationContext_.c_str(), text.c_str());
    }

    TComponent* Find(const std::string& name) const {
        const auto found = form_.byName_.find(name);
        return found == form_.byName_.end() ? nullptr : found->second;
    }

private:
    TForm& form_;
};

// The callback looks at onClose_ only when the window closes, so SetOnClose may come long after
// construction.
TForm::TForm(TComponent*)
    : window_(std::make_unique<FormWindow>([this] {
        if (onClose_) {
            onClose_();
        }
    })) {
    AttachWidget(window_.get());
    window_->setCentralWidget(new QWidget); // owned by the window
}

// Defined here because deleting window_ needs the complete FormWindow. Members go in reverse order
// of declaration: the components before the window.
TForm::~TForm() = default;

QMainWindow& TForm::Window() const {
    return *window_;
}

// Direct children lie in the central widget, so their coordinates start below the menu bar.
QWidget* TForm::ChildParent() {
    return window_->centralWidget();
}

void TForm::LoadDescription(const QString& resource, const std::vector<FieldBinding>& fields) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("Missing window description " + resource.toStdString());
    }
    LoadDescriptionText(file.readAll().toStdString(), fields);
}

void TForm::LoadDescriptionText(const std::string& text, const std::vector<FieldBinding>& fields) {
    const DescriptionObject root = ParseDescription(text);
    SetName(root.name, root.line);
    translationContext_ = root.className;
    // Registered before the children are created, so that ApplyProperties finds the root and a
    // reference may name the form.
    byName_.emplace(root.name, this);
    Loader loader(*this);
    loader.CreateChildren(root, *this);
    loader.ApplyProperties(root);
    // Backwards, children finish before their parents: with A holding B, followed by C, the order
    // is C, B, A, and then the form.
    for (auto component = components_.rbegin(); component != components_.rend(); ++component) {
        (*component)->Loaded();
    }
    Loaded();
    // Filled last, so nothing that runs during the properties or Loaded may rely on these fields.
    for (const FieldBinding& field : fields) {
        TComponent* component = loader.Find(field.name);
        if (component == nullptr) {
            throw Exception("The window description has no " + field.name);
        }
        if (!field.assign(*component)) {
            throw Exception(field.name + " has the wrong class");
        }
    }
}

void TForm::SetFont(TForm& self, const DescriptionProperty& property, DescriptionContext&) {
    SetFontProperty(*self.window_, property);
}

void TForm::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    // One table serves all forms, which is why the entries take `self` and capture nothing. A name
    // it does not hold goes on to TWinControl.
    static const PropertyTable<TForm> properties = {
        {"Caption",
         [](auto& self, const auto& property, auto& context) {
             self.window_->setWindowTitle(TextValue(property, context));
         }},
        {"ClientWidth",
         [](auto& self, const auto& property, auto&) {
             self.clientSize_.setWidth(IntValue(property));
         }},
        {"ClientHeight",
         [](auto& self, const auto& property, auto&) {
             self.clientSize_.setHeight(IntValue(property));
         }},
        {"Position",
         [](auto& self, const auto& property, auto&) {
             const std::string& position = IdentifierValue(property);
             if (position != "poScreenCenter" && position != "poDesigned") {
                 BadValue(property);
             }
             self.centred_ = position == "poScreenCenter";
         }},
        {"BorderStyle",
         [](auto& self, const auto& property, auto&) {
             RequireIdentifier(property, "bsToolWindow");
             self.window_->BecomeDialog();
             // Only noted here: the size is locked in Show, once Loaded has set it and the
             // placement may have shrunk it.
             self.fixedSize_ = true;
         }},
        {"Menu",
         [](auto& self, const auto& property, auto& context) {
             // The menu may stand later in the description, as the components all exist by now.
             self.window_->setMenuBar(ReferenceTo<TMainMenu>(context, property).MenuBar());
         }},
        {"OnCreate",
         [](auto& self, const auto& property, auto& context) {
             self.onCreate_ = context.Handler(property);
         }},
        {"Font.Name", SetFont},
        {"Font.Height", SetFont},
        {"Font.Style", SetFont},
    };
    if (!properties.Apply(*this, property, context)) {
        TWinControl::SetProperty(property, context);
    }
}

// The client size is settled once the menu bar, which lies above the client area, is in place.
void TForm::Loaded() {
    TWinControl::Loaded();
    // A default QSize is -1 by -1, and one dimension alone does not make it valid: without both
    // ClientWidth and ClientHeight the window keeps the size it has.
    if (!clientSize_.isValid()) {
        return;
    }
    // The size hint serves because the window has not been laid out yet. A client area of 600 by
    // 400 under a menu bar 22 high gives a window of 600 by 422.
    const int menuHeight = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    window_->resize(clientSize_.width(), clientSize_.height() + menuHeight);
}

// A window opens on the screen of the window the user works in (the About window on the main
// window's): centred there, or at its designed place measured from that screen's corner. Only a
// screen too small for it makes it smaller, the window manager's frame counted once it is known.
// Where the system places windows itself, the window that does not fit is shown maximized.
void TForm::PlaceOnScreen() {
    const QWidget* active = QApplication::activeWindow();
    // With no active window, as at the program's start, the window's own screen is used.
    const QScreen& screen = active != nullptr ? *active->screen() : *window_->screen();
    const QRect available = screen.availableGeometry();
    QRect frame = window_->frameGeometry();
    if (SystemPlacesWindows()) {
        // A window of fixed size is left as it is, even where it does not fit.
        if (!fixedSize_ && !FitsOnScreen(frame.size(), available)) {
            window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
        }
        return;
    }
    if (centred_) {
        frame.moveCenter(available.center());
    } else {
        // A window designed at 100, 80 opens at 2020, 80 on a screen whose corner is at 1920, 0.
        frame.translate(screen.geometry().topLeft());
    }
    // Moved before fitting, because FitWindowOnScreen starts from where the window lies now.
    window_->move(frame.topLeft());
    FitWindowOnScreen(*window_, available);
    new FitOnceFramed(*window_); // owned by the window
}

void TForm::Show() {
    // Only the first time, so a window hidden and shown again stays where the user left it.
    if (!shownBefore_) {
        PlaceOnScreen();
    }
    if (fixedSize_) {
        window_->setFixedSize(window_->size());
    }
    shownBefore_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::Hide() {
    window_->hide();
}

// Unlike Hide, this sends a close event and so runs the SetOnClose callback.
void TForm::Close() {
    window_->close();
}

void TForm::DoCreate() {
    if (onCreate_) {
        onCreate_(this);
    }
}

// By default messages are ignored, dropped files included; a window that wants them overrides
// this.
void TForm::Dispatch(TMessage&) {}
