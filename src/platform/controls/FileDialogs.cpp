#include "FileDialogs.h"

#include "files/PathName.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

// Qt's dialog, asking its owner before it accepts a name.
class TFileDialog::Dialog : public QFileDialog {
public:
    Dialog(TFileDialog& owner, QWidget* parent)
        : QFileDialog(parent)
        , owner_(owner) {}

    void accept() override {
        // Enter in the name's completer list would close the dialog with the list still open;
        // with a screen reader listening to the keys, Qt then leaves the window the dialog
        // returns to inactive, and the reader loses it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->hide();
        }
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || owner_.MayAccept(chosen.constFirst())) {
            QFileDialog::accept();
        }
    }

private:
    TFileDialog& owner_;
};

TFileDialog::TFileDialog(QWidget* parent, QFileDialog::AcceptMode mode)
    : parent_(parent)
    , mode_(mode) {}

TOpenDialog::TOpenDialog(QWidget* parent)
    : TFileDialog(parent, QFileDialog::AcceptOpen) {}

TSaveDialog::TSaveDialog(QWidget* parent)
    : TFileDialog(parent, QFileDialog::AcceptSave) {}

void TFileDialog::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TFileDialog> properties = {
        {"Filter",
         [](auto& self, const auto& property, auto& context) {
             const std::optional<QStringList> filters =
                 NameFiltersFromFilter(StringValue(property), [&context](const std::string& name) {
                     return context.Translate(name);
                 });
             if (!filters) {
                 BadValue(property);
             }
             self.filters_ = *filters;
             self.chosenFilter_ = self.filters_.value(0);
         }},
        {"DefaultExt",
         [](auto& self, const auto& property, auto&) {
             self.defaultSuffix_ = QString::fromUtf8(StringValue(property));
         }},
        // Qt's dialog has no read-only box to hide and is always resizable.
        {"Options",
         [](auto&, const auto& property, auto&) {
             for (const std::string& option : SetValue(property)) {
                 if (option != "ofHideReadOnly" && option != "ofEnableSizing") {
                     BadValue(property);
                 }
             }
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

bool TFileDialog::Execute() {
    // Qt's own dialog, the same on every desktop; it does not insist that a typed name exists,
    // and the question before replacing a file is ours.
    Dialog dialog(*this, parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt finds the patterns in the parentheses it is given last; the user sees the description as
    // written, which names them already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode_);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters_);
    dialog.selectNameFilter(chosenFilter_);
    // An Open takes a typed name as it stands when such a file exists; see OpenedName.
    if (mode_ == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(defaultSuffix_);
    }
    if (!fileName_.empty()) {
        const QString name = PathName(fileName_);
        dialog.setDirectory(QFileInfo(name).absolutePath());
        dialog.selectFile(QFileInfo(name).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    fileName_ = PathBytes(mode_ == QFileDialog::AcceptOpen ? OpenedName(chosen) : chosen);
    chosenFilter_ = dialog.selectedNameFilter();
    return true;
}

bool TSaveDialog::MayAccept(const QString& chosen) {
    const QFileInfo info(chosen);
    if (!info.isFile() || (replaceWithoutAsking_ && replaceWithoutAsking_(PathBytes(chosen)))) {
        return true;
    }
    return QMessageBox::question(
               QApplication::activeModalWidget(), QCoreApplication::applicationName(),
               QCoreApplication::translate("Controls",
                                           "%1 already exists. Do you want to replace it?")
                   .arg(info.fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// A name without an extension gets the default one only when no file has the name as typed,
// so README or /proc/cpuinfo open as they are.
QString TFileDialog::OpenedName(const QString& typed) const {
    const QFileInfo info(typed);
    if (info.exists() || !info.suffix().isEmpty() || defaultSuffix_.isEmpty()) {
        return typed;
    }
    return typed + QLatin1Char('.') + defaultSuffix_;
}

std::optional<QStringList>
NameFiltersFromFilter(const std::string& filter,
                      const std::function<QString(const std::string& name)>& translate) {
    const QStringList parts = QString::fromUtf8(filter).split(QLatin1Char('|'));
    if (parts.size() % 2 != 0) {
        return std::nullopt;
    }
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString name = translate ? translate(parts[i].toStdString()) : parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << name + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}
