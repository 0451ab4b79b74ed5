#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: an MDI area holding one child window per open day.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* pParent = nullptr);

    QMdiArea* GetMdiArea() const { return m_pMdiArea; }

private:
    QMdiArea* m_pMdiArea;
};
