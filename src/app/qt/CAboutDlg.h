#pragma once

#include <QDialog>

// The About box: the program icon, the product line and three lines about the system.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent);
};
