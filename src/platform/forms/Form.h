#pragma once

#include "Messages.h"
#include "controls/Control.h"
#include "errors/Exceptions.h"

#include <QMainWindow>
#include <QObject>
#include <map>
#include <memory>

class FormWindow;

// A window built from its text description. A derived window's constructor calls
// LoadDescription first, naming the fields to fill; its event handlers it declares once, as
// Q_INVOKABLE methods of a Q_OBJECT class.
class TForm : public QObject, public TWinControl {
    Q_OBJECT

public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    QWidget* ChildParent() override;
    void Loaded() override;

    void Show();
    void Hide();
    void Close();
    // What closing the window by any means does besides hiding it.
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    QMainWindow& Window() const;
    // A component of this window by name; raises Exception when there is none of that class.
    template <typename Component> Component& FindComponent(const std::string& name) const;

    // Runs the OnCreate event; called once the window is fully constructed.
    void DoCreate();
    virtual void Dispatch(TMessage& message);

protected:
    struct FieldBinding {
        std::string name;
        std::function<bool(TComponent&)> assign; // false when the component has the wrong class
    };
    template <typename Component> static FieldBinding Field(std::string name, Component*& field);

    // The handlers an event may name are the derived window's own methods of that name taking
    // the sender, declared Q_INVOKABLE, found through Qt's meta-object system.
    void LoadDescription(const QString& resource, const std::vector<FieldBinding>& fields);
    void LoadDescriptionText(const std::string& text, const std::vector<FieldBinding>& fields);

private:
    class Loader;
    static void SetFont(TForm& self, const DescriptionProperty& property, DescriptionContext&);
    void PlaceOnScreen();

    std::unique_ptr<FormWindow> window_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::map<std::string, TComponent*> byName_;
    std::string translationContext_;
    TNotifyEvent onCreate_;
    std::function<void()> onClose_;
    QSize clientSize_;
    bool centred_ = false;
    bool fixedSize_ = false;
    bool shownBefore_ = false;
};

template <typename Component> Component& TForm::FindComponent(const std::string& name) const {
    const auto found = byName_.find(name);
    auto* component = found == byName_.end() ? nullptr : dynamic_cast<Component*>(found->second);
    if (component == nullptr) {
        throw Exception("No component " + name + " of the class asked for");
    }
    return *component;
}

template <typename Component>
TForm::FieldBinding TForm::Field(std::string name, Component*& field) {
    return {std::move(name), [&field](TComponent& component) {
                field = dynamic_cast<Component*>(&component);
                return field != nullptr;
            }};
}
