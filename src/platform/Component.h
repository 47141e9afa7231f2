#pragma once

#include "Description.h"

#include <functional>
#include <string>
#include <vector>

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
    virtual TComponent& Reference(const std::string& name) = 0;
    virtual TNotifyEvent Handler(const std::string& name) = 0;

    template <typename Component> Component& ReferenceTo(const DescriptionProperty& property);

protected:
    ~DescriptionContext() = default;
};

class TComponent : public TObject {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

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
};

// Typed readers of property values, raising an error that names the property.
long long IntegerValue(const DescriptionProperty& property);
int IntValue(const DescriptionProperty& property);
bool BooleanValue(const DescriptionProperty& property);
const std::string& StringValue(const DescriptionProperty& property);
const std::string& IdentifierValue(const DescriptionProperty& property);
const std::vector<std::string>& SetValue(const DescriptionProperty& property);
const std::vector<std::string>& ListValue(const DescriptionProperty& property);

[[noreturn]] void BadValue(const DescriptionProperty& property);

template <typename Component>
Component& DescriptionContext::ReferenceTo(const DescriptionProperty& property) {
    auto* component = dynamic_cast<Component*>(&Reference(IdentifierValue(property)));
    if (component == nullptr) {
        BadValue(property);
    }
    return *component;
}
