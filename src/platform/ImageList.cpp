/*
 * Keeps the icons a window description lists, in that order, and hands them out by position.
 */
#include "ImageList.h"

#include "Exceptions.h"

#include <QFile>

TImageList::TImageList(QWidget*) {}

void TImageList::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Width" || property.name == "Height") {
        // The size is checked but not stored.
        if (IntValue(property) != 16) {
            BadValue(property);
        }
    } else if (property.name == "Pictures") {
        for (const std::string& resource : ListValue(property)) {
            const QString path = QString::fromStdString(resource);
            if (!QFile::exists(path)) {
                // QIcon takes a missing file without complaint, so the test here makes a wrong
                // name stop the load.
                throw Exception("Missing picture " + resource);
            }
            icons_.emplace_back(path);
        }
    } else {
        TComponent::SetProperty(property, context);
    }
}

QIcon TImageList::Icon(int index) const {
    // Out of range gives a null icon, not an error: with three icons, both -1 and 3 do.
    if (index < 0 || index >= Count()) {
        return {};
    }
    return icons_[static_cast<std::size_t>(index)];
}
