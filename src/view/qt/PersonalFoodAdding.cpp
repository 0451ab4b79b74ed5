/*
 * Appends a food to the personal food file, at first without leave to create it, and once more
 * with leave if the file is missing and the user agrees. The last result decides between a message
 * and noting the new line in the database.
 */
#include "view/qt/PersonalFoodAdding.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/MessageBox.h"
#include "nutrients/PersonalFoodRecording.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <filesystem>

namespace
{
bool ConfirmCreatingDatabase(QWidget* pParent, const std::string& path)
{
    // The question names the folder alone; a path without one gives an empty text.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const QString question = QString::fromStdString(FormatString(IDS_CREATE_DATABASE, {folder}));
    return MessageBox::Show(pParent, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) == QMessageBox::Yes;
}
} // namespace

std::optional<AddedPersonalFood> AddPersonalFood(QWidget* pParent, const PersonalFood& food,
                                                 const std::optional<PersonalFoodSource>& source)
{
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();
    const std::string& path = database.GetPath();
    const std::optional<CompanionLine> record =
        source ? std::optional(MakeSourceRecord(path, food, *source)) : std::nullopt;
    AppendResult result = AppendPersonalFood(path, food, false, record);
    if (result.fault == AppendFault::NoFile)
    {
        // A No ends here without a message, since it is the user's own choice.
        if (!ConfirmCreatingDatabase(pParent, path))
            return std::nullopt;
        result = AppendPersonalFood(path, food, true, record);
    }
    // Covers the faults of both attempts, including a second one that still finds no file.
    if (result.fault != AppendFault::None)
    {
        MessageBox::ShowMessage(pParent, QString::fromStdString(DescribeAppendFault(result, path)));
        return std::nullopt;
    }
    // Personal foods are numbered after the built-in ones: nLine 3 gives the id BUILTIN_FOOD_COUNT
    // + 3.
    database.NoteAppendedFood(result.nLine);
    return AddedPersonalFood{static_cast<FoodId>(BUILTIN_FOOD_COUNT + result.nLine), food};
}
