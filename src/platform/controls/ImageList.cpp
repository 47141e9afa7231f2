/*
 * Builds a list of icons from the resources a description names and hands them out by position.
 * Pictures appends in the order listed, so that order fixes the indexes that menu items refer to.
 */
#include "ImageList.h"

#include "pictures/InkedIcon.h"

#include <QFile>

TImageList::TImageList(QWidget*) {}

// The pictures are scalable SVGs; the list only confirms the size the buttons lay out for.
void TImageList::CheckSize(TImageList&, const DescriptionProperty& property, DescriptionContext&) {
    // Serves both Width and Height; nothing is stored, as 16 is the one value accepted.
    if (IntValue(property) != 16) {
        BadValue(property);
    }
}

void TImageList::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TImageList> properties = {
        {"Width", CheckSize},
        {"Height", CheckSize},
        {"Pictures",
         [](auto& self, const auto& property, auto&) {
             for (const std::string& resource : ListValue(property)) {
                 const QString path = QString::fromStdString(resource);
                 // Checked here so that a missing file is reported with its description line.
                 if (!QFile::exists(path)) {
                     throw DescriptionError(property.line, "missing picture " + resource);
                 }
                 self.icons_.push_back(InkedIcon(path));
             }
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

QIcon TImageList::Icon(int index) const {
    // The range test must precede the cast, since -1, the index of an item without a picture,
    // would turn into a huge unsigned number.
    if (index < 0 || index >= Count()) {
        return {};
    }
    return icons_[static_cast<std::size_t>(index)];
}
