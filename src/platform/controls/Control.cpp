/*
 * Applies described geometry, alignment and texts to a widget, then stacks a container's aligned
 * children in one vertical layout. SetProperty looks a name up in its table and passes the ones
 * not found there to TComponent. InsertChild gathers the child controls and Loaded reads their
 * alignment, so the children must be inserted and their Align set before Loaded runs.
 */
#include "Control.h"

#include "errors/Exceptions.h"

#include <QVBoxLayout>

namespace {
TAlign AlignValue(const DescriptionProperty& property) {
    const std::string& word = IdentifierValue(property);
    if (word == "alNone") {
        return TAlign::alNone;
    }
    if (word == "alTop") {
        return TAlign::alTop;
    }
    if (word == "alBottom") {
        return TAlign::alBottom;
    }
    if (word == "alClient") {
        return TAlign::alClient;
    }
    // Relies on BadValue not returning, as no alignment follows it for an unknown word.
    BadValue(property);
}
} // namespace

void TControl::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TControl> properties = {
        {"Left",
         [](auto& self, const auto& property, auto&) {
             // Moving takes both coordinates, so the other one is read back from the widget. From
             // (0, 0), Left 8 and then Top 20 give (8, 0) and (8, 20), and the reverse order ends
             // at the same place.
             self.widget_->move(IntValue(property), self.widget_->y());
         }},
        {"Top",
         [](auto& self, const auto& property, auto&) {
             self.widget_->move(self.widget_->x(), IntValue(property));
         }},
        {"Width",
         [](auto& self, const auto& property, auto&) {
             self.widget_->resize(IntValue(property), self.widget_->height());
         }},
        {"Height",
         [](auto& self, const auto& property, auto&) {
             self.widget_->resize(self.widget_->width(), IntValue(property));
         }},
        {"Align",
         [](auto& self, const auto& property, auto&) {
             self.align_ = AlignValue(property);
         }},
        {"Hint",
         [](auto& self, const auto& property, auto& context) {
             self.widget_->setToolTip(TextValue(property, context));
         }},
        // What assistive technology names the control by where no text of its own says it.
        {"AccessibleName",
         [](auto& self, const auto& property, auto& context) {
             self.widget_->setAccessibleName(TextValue(property, context));
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

// Non-visual components may sit in any container; only controls take a place in it.
void TWinControl::InsertChild(TComponent& child) {
    if (auto* control = dynamic_cast<TControl*>(&child)) {
        // Insertion order is kept, because it decides the order of controls that share an
        // alignment.
        controls_.push_back(control);
    }
}

void TWinControl::Loaded() {
    const auto aligned = [this](TAlign align) {
        std::vector<QWidget*> widgets;
        for (TControl* control : controls_) {
            if (control->Align() == align) {
                widgets.push_back(control->Widget());
            }
        }
        return widgets;
    };
    const std::vector<QWidget*> top = aligned(TAlign::alTop);
    const std::vector<QWidget*> client = aligned(TAlign::alClient);
    const std::vector<QWidget*> bottom = aligned(TAlign::alBottom);
    // With nothing aligned no layout is made, and the children stay where their Left and Top put
    // them.
    if (top.empty() && client.empty() && bottom.empty()) {
        return;
    }
    auto* layout = new QVBoxLayout(ChildParent()); // owned by the container widget
    const int margin = FrameMargin();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    for (QWidget* widget : top) {
        layout->addWidget(widget);
    }
    for (QWidget* widget : client) {
        // Only client widgets have a stretch factor, so they take the height left over. With top
        // and bottom laid out at 30 and 20 in a container 200 high without margin, one client gets
        // 150.
        layout->addWidget(widget, 1);
    }
    // Without a client, an empty stretch takes up the spare height and keeps the bottom widgets at
    // the lower edge.
    if (client.empty()) {
        layout->addStretch(1);
    }
    for (QWidget* widget : bottom) {
        layout->addWidget(widget);
    }
}
