#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal window of the given kind from inside its own event loop, once it
// is up. The answer must close it. The returned poll may be stopped by deleting it, where no
// such window came.
template <typename Modal> QPointer<QTimer> AnswerNextModal(std::function<void(Modal&)> answer) {
    auto* poll = new QTimer(qApp); // owned by the application, gone once it has answered
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
    return poll;
}
