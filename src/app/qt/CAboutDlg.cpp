/*
 * Builds the whole About box in its constructor. The system facts are read there once, so the
 * values stay as they were when the box was made. A fact the system does not tell still gets its
 * line, with the text for "unavailable".
 */
#include "app/qt/CAboutDlg.h"

#include "app/SystemInfo.h"
#include "app/qt/CIconButton.h"
#include "gui/qt/AppText.h"
#include "strings/ProgramVersion.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
void AddSystemLine(QGridLayout* pGrid, const QString& label, const std::string& value, const char* pszName)
{
    // The next row after those the grid has, so lines appear in the order of the calls.
    const int nRow = pGrid->rowCount();
    pGrid->addWidget(new QLabel(label), nRow, 0);
    auto* pValue = new QLabel(QString::fromStdString(value));
    pValue->setObjectName(pszName);
    pGrid->addWidget(pValue, nRow, 1);
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("aboutDialog");
    setWindowTitle(LoadQString(IDS_ABOUT_CAPTION));

    auto* pProduct = new QLabel(LoadQString(IDS_PRODUCT_LINE));
    pProduct->setObjectName("productLine");
    auto* pVersion = new QLabel(QString::fromStdString(FormatVersionText()));
    pVersion->setObjectName("versionLine");

    auto* pSystem = new QGridLayout;
    AddSystemLine(pSystem, "Available Memory:", FormatFreeKilobytes(IDS_MEMORY_FREE, ReadAvailableMemoryKb()),
                  "memoryValue");
    AddSystemLine(pSystem, "Math Co-processor:", FormatFloatingPointUnit(ReadFloatingPointUnitPresent()),
                  "coprocessorValue");
    // Free space is that of the file system holding the current folder.
    AddSystemLine(pSystem, "Disk Space:",
                  FormatFreeKilobytes(IDS_DISK_FREE, ReadFreeDiskSpaceKb(QDir::currentPath().toStdString())),
                  "diskValue");

    auto* pText = new QVBoxLayout;
    pText->addWidget(pProduct);
    pText->addWidget(pVersion);
    // Gaps are measured from the label's font, so they grow with it: here the height of one text
    // line, beside the icon two average characters.
    pText->addSpacing(pProduct->fontMetrics().height());
    pText->addLayout(pSystem);
    pText->addStretch();

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(new CIconButton(this), 0, Qt::AlignTop);
    pTop->addSpacing(pProduct->fontMetrics().averageCharWidth() * 2);
    pTop->addLayout(pText);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Labels and layouts made above without a parent come to belong to the dialog once they are
    // added to this layout, and are deleted with it.
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(pButtons);
    setSizeGripEnabled(false);
    // The dialog keeps to the size its contents ask for and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
