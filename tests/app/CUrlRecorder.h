#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop's handler of one URL scheme while it lives and notes what the
// program asked to open.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit CUrlRecorder(const QString& scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "OpenUrl");
    }
    ~CUrlRecorder() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> m_opened;

public slots:
    void OpenUrl(const QUrl& url) { m_opened.append(url); }

private:
    QString m_scheme;
};
