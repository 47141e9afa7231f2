#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void SayNotice(QWidget& source, const QString& text) {
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent announcement(&source, text);
        QAccessible::updateAccessibility(&announcement);
    }
}

#else

namespace {

// Qt before 6.8 has no announcement; a notification that shows is what screen readers say
// unasked there. One per source widget, which owns it; Qt drops its interface along with it.
class Notice : public QObject {
public:
    explicit Notice(QWidget& source)
        : QObject(&source) {
        setObjectName(kName);
    }
    static constexpr auto kName = "quirlpad-spoken-notice";
    QString text;
    QAccessible::Id id = 0;
};

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(Notice& notice)
        : QAccessibleObject(&notice)
        , notice_(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? notice_.text : QString();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice_.parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    Notice& notice_;
};

} // namespace

void SayNotice(QWidget& source, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    auto* notice = dynamic_cast<Notice*>(
        source.findChild<QObject*>(Notice::kName, Qt::FindDirectChildrenOnly));
    if (notice == nullptr) {
        notice = new Notice(source); // owned by the source
        // Owned by Qt's cache, which drops it along with the notice.
        notice->id = QAccessible::registerAccessibleInterface(new NoticeAccessible(*notice));
    }
    notice->text = text;
    QAccessibleEvent shown(QAccessible::accessibleInterface(notice->id), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
