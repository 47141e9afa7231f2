#pragma once

#include "Component.h"

#include <QFileDialog>
#include <QPointer>

// A modal file dialog that remembers the filter and name of its last confirmed use.
class TFileDialog : public TComponent {
public:
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    // True when the user confirmed a name; a cancel changes nothing.
    bool Execute();
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }

protected:
    TFileDialog(QWidget* parent, QFileDialog::AcceptMode mode);

private:
    QString OpenedName(const QString& typed) const;

    QPointer<QWidget> parent_;
    QFileDialog::AcceptMode mode_;
    QStringList filters_;
    QString chosenFilter_;
    QString defaultSuffix_;
    std::string fileName_;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(QWidget* parent);
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* parent);
};

// "Description|pattern|Description|pattern" as the dialog's name filters. A pattern "*.*"
// means every file, with or without an extension.
QStringList NameFiltersFromFilter(const std::string& filter);
