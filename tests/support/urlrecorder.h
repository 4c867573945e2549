#pragma once
// Catches what the program asks the desktop to open, so that no test starts a real
// browser or mail program.

#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};
