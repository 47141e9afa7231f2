#pragma once

#include "Description.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QString;
class QWidget;
class TComponent;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// What a component may ask of the window being loaded while it takes its properties.
class DescriptionContext {
public:
    // The component or handler a property's identifier names.
    virtual TComponent& Reference(const DescriptionProperty& property) = 0;
    virtual TNotifyEvent Handler(const DescriptionProperty& property) = 0;
    // A word the window shows or speaks, in the user's language: the window's class names the
    // translation's context (scripts/update-translations.sh collects the descriptions' words).
    virtual QString Translate(const std::string& text) = 0;

protected:
    ~DescriptionContext() = default;
};

class TComponent : public TObject {
public:
    const std::string& Name() const { return name_; }
    // The name and the description line a component was made from.
    void SetName(std::string name, int line = 0) {
        name_ = std::move(name);
        line_ = line;
    }

    // Children named in the description are handed to their parent as they are created.
    virtual void InsertChild(TComponent& child);
    virtual void SetProperty(const DescriptionProperty& property, DescriptionContext& context);
    // Runs once every component of the window exists and has its properties.
    virtual void Loaded() {}

    // The widget a child control is placed in, for components that hold controls.
    virtual QWidget* ChildParent() { return nullptr; }

protected:
    [[noreturn]] void UnknownProperty(const DescriptionProperty& property) const;

private:
    std::string name_;
    int line_ = 0;
};

// The properties a component class accepts, each with what it sets. SetProperty looks a name up
// here first and hands a name the table lacks to its base class.
template <typename Component> class PropertyTable {
public:
    using Setter = void (*)(Component& self, const DescriptionProperty& property,
                            DescriptionContext& context);

    PropertyTable(std::initializer_list<std::pair<const std::string_view, Setter>> setters)
        : setters_(setters) {}

    // False for a name the table lacks.
    bool Apply(Component& self, const DescriptionProperty& property,
               DescriptionContext& context) const {
        const auto found = setters_.find(property.name);
        if (found == setters_.end()) {
            return false;
        }
        found->second(self, property, context);
        return true;
    }

private:
    std::map<std::string_view, Setter> setters_;
};

// Typed readers of property values, raising an error that names the property.
long long IntegerValue(const DescriptionProperty& property);
int IntValue(const DescriptionProperty& property);
bool BooleanValue(const DescriptionProperty& property);
const std::string& StringValue(const DescriptionProperty& property);
const std::string& IdentifierValue(const DescriptionProperty& property);
const std::vector<std::string>& SetValue(const DescriptionProperty& property);
const std::vector<std::string>& ListValue(const DescriptionProperty& property);
// A string the user sees or hears, translated.
QString TextValue(const DescriptionProperty& property, DescriptionContext& context);
// For settings only one value of which is supported.
void RequireIdentifier(const DescriptionProperty& property, std::string_view only);

[[noreturn]] void BadValue(const DescriptionProperty& property);

// The component a property names, which must be of the given class.
template <typename Component>
Component& ReferenceTo(DescriptionContext& context, const DescriptionProperty& property) {
    auto* component = dynamic_cast<Component*>(&context.Reference(property));
    if (component == nullptr) {
        BadValue(property);
    }
    return *component;
}
