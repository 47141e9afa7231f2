/*
 * Wraps a Qt frame, label and push button as controls that a window description can configure.
 * Each SetProperty looks the name up in a static table shared by all instances of its class, and
 * hands a name the table lacks to TControl. Setters act on the Qt widget at once, except that the
 * label's size waits for Loaded, when its text, font and wrapping are all known.
 */
#include "StandardControls.h"

#include "descriptions/Font.h"
#include "runtime/Guarded.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

TBevel::TBevel(QWidget* parent)
    : frame_(new QFrame(parent)) // owned by the window
{
    AttachWidget(frame_);
    // Clicks pass through the frame to the controls it surrounds or covers.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TBevel> properties = {
        {"Style",
         [](auto& self, const auto& property, auto&) {
             RequireIdentifier(property, "bsRaised");
             self.frame_->setFrameStyle(QFrame::Box | QFrame::Raised);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

TLabel::TLabel(QWidget* parent)
    : label_(new QLabel(parent)) // owned by the window
{
    AttachWidget(label_);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// One setter serves all three Font entries: SetFontProperty tells them apart by the dotted name
// and changes that one attribute of the widget's current font, so their order does not matter.
void TLabel::SetFont(TLabel& self, const DescriptionProperty& property, DescriptionContext&) {
    SetFontProperty(*self.label_, property);
}

void TLabel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TLabel> properties = {
        {"Caption",
         [](auto& self, const auto& property, auto& context) {
             self.label_->setText(TextValue(property, context));
         }},
        {"WordWrap",
         [](auto& self, const auto& property, auto&) {
             self.label_->setWordWrap(BooleanValue(property));
         }},
        {"AutoSize",
         [](auto& self, const auto& property, auto&) {
             // Only stored here; resizing now would measure a label whose caption or font may
             // still be to come.
             self.autoSize_ = BooleanValue(property);
         }},
        // Labels here are always transparent.
        {"Transparent",
         [](auto&, const auto& property, auto&) {
             // Read only so that a value other than True or False is still reported; the result is
             // dropped.
             BooleanValue(property);
         }},
        {"Font.Name", SetFont},
        {"Font.Height", SetFont},
        {"Font.Style", SetFont},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

void TLabel::Loaded() {
    FitToText();
}

// For changes after loading: the label is refitted at once, and the caption is shown as given,
// without the translation the Caption property gets.
void TLabel::SetCaption(const QString& caption) {
    label_->setText(caption);
    FitToText();
}

void TLabel::FitToText() {
    if (autoSize_) {
        label_->resize(label_->sizeHint());
    }
}

QString TLabel::Caption() const {
    return label_->text();
}

TButton::TButton(QWidget* parent)
    : button_(new QPushButton(parent)) // owned by the window
{
    AttachWidget(button_);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        // A button without OnClick holds an empty std::function, and calling that would throw.
        if (onClick_) {
            Guarded([this] { onClick_(this); });
        }
    });
}

void TButton::SetDefault(bool isDefault) {
    button_->setDefault(isDefault);
    if (!isDefault) {
        return;
    }
    // Outside a dialog Qt has no default button; Enter is bound to it here instead.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), button_->window()); // owned
        // Going through click() makes Enter run the same clicked handler as the mouse, and do
        // nothing while the button is disabled.
        QObject::connect(shortcut, &QShortcut::activated, button_, &QPushButton::click);
    }
}

void TButton::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TButton> properties = {
        {"Caption",
         [](auto& self, const auto& property, auto& context) {
             self.button_->setText(TextValue(property, context));
         }},
        {"OnClick",
         [](auto& self, const auto& property, auto& context) {
             self.onClick_ = context.Handler(property);
         }},
        {"Default",
         [](auto& self, const auto& property, auto&) {
             self.SetDefault(BooleanValue(property));
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}
