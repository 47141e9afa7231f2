#include "Font.h"

#include "Component.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

void SetFontProperty(QWidget& widget, const DescriptionProperty& property) {
    QFont font = widget.font();
    if (property.name == "Font.Name") {
        // The classic dialog face has no namesake here; the system's sans serif face stands in.
        const std::string& name = StringValue(property);
        font.setFamily(name == "MS Sans Serif" ? QStringLiteral("Sans Serif")
                                               : QString::fromStdString(name));
        font.setStyleHint(QFont::SansSerif);
    } else if (property.name == "Font.Height") {
        font.setPixelSize(std::max(1, std::abs(IntValue(property))));
    } else if (property.name == "Font.Style") {
        const auto& styles = SetValue(property);
        font.setBold(std::find(styles.begin(), styles.end(), "fsBold") != styles.end());
        font.setItalic(std::find(styles.begin(), styles.end(), "fsItalic") != styles.end());
    } else {
        BadValue(property);
    }
    widget.setFont(font);
}
