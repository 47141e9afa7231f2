#include "Font.h"

#include "Component.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

void SetFontProperty(QWidget& widget, const DescriptionProperty& property) {
    QFont font = widget.font();
    if (property.name == "Font.Name") {
        // The classic dialog face stands for the system's own; the face the system gives Qt's
        // widgets stands in, one every system has, not a name only some resolve (Windows has no
        // "Sans Serif", and Wine would find one of its own that Windows lacks).
        const std::string& name = StringValue(property);
        font.setFamily(name == "MS Sans Serif" ? QGuiApplication::font().family()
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
