/*
 * Wraps a Qt frame, label and push button as controls set up by named properties. Each constructor
 * creates its widget under the given parent and attaches it to the base class; each SetProperty
 * handles the names it knows and leaves the rest to TControl. A label is fitted to its text in
 * Loaded rather than as properties arrive, because caption, font and wrapping all affect the size
 * and may come in any order.
 */
#include "StandardControls.h"

#include "Font.h"
#include "Guarded.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

TBevel::TBevel(QWidget* parent)
    : frame_(new QFrame(parent)) // owned by the window
{
    AttachWidget(frame_);
    // Mouse events go through the frame to whatever lies beneath it.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Style") {
        if (IdentifierValue(property) != "bsRaised") {
            BadValue(property);
        }
        frame_->setFrameStyle(QFrame::Box | QFrame::Raised);
    } else {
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

void TLabel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    const std::string& name = property.name;
    if (name == "Caption") {
        label_->setText(QString::fromUtf8(StringValue(property)));
    } else if (name == "WordWrap") {
        label_->setWordWrap(BooleanValue(property));
    } else if (name == "AutoSize") {
        // Only noted here; FitToText acts on it later, so AutoSize may stand before or after the
        // properties that change the size.
        autoSize_ = BooleanValue(property);
    } else if (name == "Transparent") {
        // Labels here are always transparent.
        BooleanValue(property);
    } else if (!ApplyFontProperty(*label_, property)) {
        // Reached only for a name that is neither one of the label's own nor a font property.
        TControl::SetProperty(property, context);
    }
}

void TLabel::Loaded() {
    FitToText();
}

void TLabel::SetCaption(const QString& caption) {
    label_->setText(caption);
    FitToText();
}

// Takes the size hint for the present text, font and wrapping. Without AutoSize the label keeps
// the size it was given.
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
    // onClick_ is read at the moment of the click, so the handler can be set after the connection
    // is made, and a button without one ignores clicks. The lambda holds this, so the TButton has
    // to live as long as its widget can emit clicks.
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick_) {
            Guarded([this] { onClick_(this); });
        }
    });
}

void TButton::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    const std::string& name = property.name;
    if (name == "Caption") {
        button_->setText(QString::fromUtf8(StringValue(property)));
    } else if (name == "OnClick") {
        onClick_ = context.Handler(IdentifierValue(property));
    } else if (name == "Default") {
        button_->setDefault(BooleanValue(property));
        // Read back from the button, so that Default set to false adds no shortcuts.
        if (button_->isDefault()) {
            // Outside a dialog Qt has no default button; Enter is bound to it here instead.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                // Return is the main key and Enter the one on the keypad, hence two shortcuts. As
                // children of the window they work whichever of its widgets has the focus.
                auto* shortcut = new QShortcut(QKeySequence(key), button_->window()); // owned
                // click() does nothing on a disabled button and otherwise emits clicked, so the
                // keys take the same path to onClick_ as the mouse.
                QObject::connect(shortcut, &QShortcut::activated, button_, &QPushButton::click);
            }
        }
    } else {
        TControl::SetProperty(property, context);
    }
}
