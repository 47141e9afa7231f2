/*
 * Maps the class name in a description object to a function that builds that component. The caller
 * owns the result, and the parent widget is passed straight to the component's constructor.
 */
#include "ComponentClasses.h"

#include "controls/Actions.h"
#include "controls/FileDialogs.h"
#include "controls/Image.h"
#include "controls/ImageList.h"
#include "controls/Menus.h"
#include "controls/Panels.h"
#include "controls/RichEdit.h"
#include "controls/StandardControls.h"
#include "controls/ToolBar.h"

#include <functional>
#include <map>

namespace {
// Each instantiation has the same signature, so unrelated classes fit in one map; the class must
// be constructible from a QWidget pointer.
template <typename Component> std::unique_ptr<TComponent> Make(QWidget* parent) {
    return std::make_unique<Component>(parent);
}
} // namespace

std::unique_ptr<TComponent> CreateComponent(const DescriptionObject& object, QWidget* parent) {
    using Factory = std::function<std::unique_ptr<TComponent>(QWidget*)>;
    // Built on the first call and kept. Names match exactly, case included, and a class missing
    // here cannot be created from a description.
    static const std::map<std::string, Factory> classes = {
        {"TAction", Make<TAction>},         {"TActionList", Make<TActionList>},
        {"TImageList", Make<TImageList>},   {"TMainMenu", Make<TMainMenu>},
        {"TMenuItem", Make<TMenuItem>},     {"TOpenDialog", Make<TOpenDialog>},
        {"TPanel", Make<TPanel>},           {"TPopupMenu", Make<TPopupMenu>},
        {"TRichEdit", Make<TRichEdit>},     {"TSaveDialog", Make<TSaveDialog>},
        {"TStatusBar", Make<TStatusBar>},   {"TToolBar", Make<TToolBar>},
        {"TToolButton", Make<TToolButton>}, {"TBevel", Make<TBevel>},
        {"TButton", Make<TButton>},         {"TImage", Make<TImage>},
        {"TLabel", Make<TLabel>},
    };
    const auto found = classes.find(object.className);
    if (found == classes.end()) {
        throw DescriptionError(object.line, "unknown component class " + object.className);
    }
    return found->second(parent);
}
