#pragma once

#include "descriptions/Component.h"

#include <QFileDialog>
#include <QPointer>
#include <functional>
#include <optional>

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
    // Whether the user may go on with the name chosen; false keeps the dialog open.
    virtual bool MayAccept(const QString&) { return true; }

private:
    class Dialog;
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

// Asks before replacing an existing file, unless `replaceWithoutAsking` says the file is the
// one the text came from.
class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* parent);
    void
    SetReplaceWithoutAsking(std::function<bool(const std::string& path)> replaceWithoutAsking) {
        replaceWithoutAsking_ = std::move(replaceWithoutAsking);
    }

protected:
    bool MayAccept(const QString& chosen) override;

private:
    std::function<bool(const std::string& path)> replaceWithoutAsking_;
};

// "Description|pattern|Description|pattern" as the dialog's name filters, each the description
// with Qt's patterns in parentheses after it, which the dialog hides. A pattern "*.*"
// means every file, with or without an extension. None for a filter without a pattern for each
// description. Each description goes through translate, where given.
std::optional<QStringList>
NameFiltersFromFilter(const std::string& filter,
                      const std::function<QString(const std::string& name)>& translate = {});
