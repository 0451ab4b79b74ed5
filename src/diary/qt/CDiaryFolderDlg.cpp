#include "diary/qt/CDiaryFolderDlg.h"

#include "diary/CDiary.h"
#include "diary/DiarySettings.h"
#include "gui/qt/AppText.h"
#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Wide enough for a folder of the home folder's to show whole.
constexpr int FOLDER_FIELD_CHARACTERS = 48;

QString FromFileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
} // namespace

CDiaryFolderDlg::CDiaryFolderDlg(DiaryDate today, QWidget* pParent)
    : QDialog(pParent), m_pFolderField(new QLineEdit(FromFileName(ReadDiaryFolder())))
{
    setObjectName("diaryFolderDialog");
    setWindowTitle(LoadQString(IDS_DIARY_FOLDER_TITLE));

    auto* pPrompt = new QLabel(LoadQString(IDS_DIARY_FOLDER_PROMPT));
    pPrompt->setBuddy(m_pFolderField);
    m_pFolderField->setObjectName("diaryFolderField");
    m_pFolderField->setMinimumWidth(m_pFolderField->fontMetrics().averageCharWidth() *
                                    FOLDER_FIELD_CHARACTERS);
    auto* pBrowse = new QPushButton(LoadQString(IDS_BROWSE));
    pBrowse->setObjectName("browseButton");
    connect(pBrowse, &QPushButton::clicked, this, &CDiaryFolderDlg::BrowseForFolder);

    const QString defaultFolder = FromFileName(GetDefaultDiaryFolder());
    auto* pNote = new QLabel(LoadQString(IDS_DIARY_FOLDER_NOTE)
                                 .arg(QString::fromStdString(GetDiaryFileName(today)), defaultFolder));
    pNote->setWordWrap(true);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* pDefault = pButtons->addButton(LoadQString(IDS_DEFAULT_FOLDER), QDialogButtonBox::ResetRole);
    pDefault->setObjectName("defaultButton");
    connect(pDefault, &QPushButton::clicked, this,
            [this, defaultFolder] { m_pFolderField->setText(defaultFolder); });
    connect(pButtons, &QDialogButtonBox::accepted, this, &CDiaryFolderDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CDiaryFolderDlg::reject);

    auto* pFolderRow = new QHBoxLayout;
    pFolderRow->addWidget(m_pFolderField, 1);
    pFolderRow->addWidget(pBrowse);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pPrompt);
    pLayout->addLayout(pFolderRow);
    pLayout->addWidget(pNote);
    pLayout->addWidget(pButtons);
}

QString CDiaryFolderDlg::GetFolder() const
{
    const QString typed = m_pFolderField->text().trimmed();
    if (typed.isEmpty())
        return FromFileName(GetDefaultDiaryFolder());
    return QDir::cleanPath(QDir::current().absoluteFilePath(typed));
}

void CDiaryFolderDlg::accept()
{
    const std::string problem = ChangeDiaryFolder(QFile::encodeName(GetFolder()).toStdString());
    if (!problem.empty())
    {
        MessageBox::ShowMessage(this, QString::fromStdString(problem));
        return;
    }
    QDialog::accept();
}

void CDiaryFolderDlg::BrowseForFolder()
{
    const QString folder =
        FileDialog::GetExistingFolder(this, LoadQString(IDS_CHOOSE_DIARY_FOLDER), GetFolder());
    if (!folder.isEmpty())
        m_pFolderField->setText(QDir::toNativeSeparators(folder));
}
