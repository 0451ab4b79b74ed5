/*
 * Drives the dialogs that add a personal food: one typed in by hand, one taken from the USDA table
 * and one made from a meal. Some tests run a command of the view while a CDialogScript fills in
 * and accepts the dialog; others construct the dialog and call accept() directly. Results are
 * checked in the added food's id, in the bytes of userfood.txt, in the record of sources beside it
 * and in the view's lists. Foods are numbered from 643 by their line in the file, so a food added
 * to the two the tests start with becomes 645. The database is reached through global functions,
 * so it must be opened on the wanted file before the view is.
 */
#include "ViewTestSupport.h"

#include "calculators/DialogScript.h"
#include "common/TextLines.h"
#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "view/qt/CNewPersonalFoodDlg.h"
#include "view/qt/CRecipeFoodDlg.h"
#include "view/qt/CUsdaFoodDlg.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>

#include <filesystem>

#include <sys/stat.h>

namespace
{
// Serves both as the row the search must find and as the start of the proposed name, to which the
// dialog adds the serving in brackets.
constexpr char kMilk[] = "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D";

// Fills the fields of a "New Personal Food" dialog: name, serving, weight and nutrients, group.
void FillNewFood(QDialog& dialog, const QString& name, const QString& serving, const QStringList& values,
                 int nGroupPosition)
{
    // The fields are found by their object names, so renaming a widget in the dialog breaks this
    // helper at run time, not when it is compiled.
    dialog.findChild<QLineEdit*>("foodName")->setText(name);
    dialog.findChild<QLineEdit*>("foodServing")->setText(serving);
    // The values go in by position: weight first, energy second, sodium last. The same order is
    // used in the food's line in the file.
    for (int i = 0; i < values.size(); ++i)
        dialog.findChild<QLineEdit*>(QStringLiteral("value%1").arg(i))->setText(values[i]);
    // A position in the combo box, where 0 is "(none)". Position 1 is expected back as the last
    // number of the food's line.
    dialog.findChild<QComboBox*>("pyramidGroup")->setCurrentIndex(nGroupPosition);
}

QString PreviewText(const QDialog& dialog, int nNutrient)
{
    // Holds the unit as well as the number, such as "244 g". It is "-" while no food is chosen and
    // "NA" for a nutrient USDA does not give.
    return dialog.findChild<QLabel*>(QStringLiteral("servingValue%1").arg(nNutrient))->text();
}

// "Add USDA Food" and the controls the tests use.
struct UsdaDialog
{
    // Only the dialog is initialised here; the pointers below are filled by their own
    // initialisers.
    explicit UsdaDialog(QWidget* pParent) : dialog(pParent) {}

    // Must stay the first member: members are initialised in the order they are declared, and each
    // pointer below is looked up in this dialog. The tests also unpack the struct by position, so
    // a member added or moved changes those bindings too.
    CUsdaFoodDlg dialog;
    QLineEdit* pSearch = dialog.findChild<QLineEdit*>("usdaSearch");
    QTableView* pTable = dialog.findChild<QTableView*>("usdaTable");
    QComboBox* pMeasures = dialog.findChild<QComboBox*>("usdaMeasure");
    QDoubleSpinBox* pCount = dialog.findChild<QDoubleSpinBox*>("usdaCount");
    QLineEdit* pName = dialog.findChild<QLineEdit*>("foodName");
};

// Every text the dialog's labels show, in no particular order.
QStringList LabelTexts(const QDialog& dialog)
{
    QStringList texts;
    // The search goes through nested widgets as well and does not skip hidden labels, so callers
    // should test for the texts they want, not compare the whole list.
    for (const QLabel* pLabel : dialog.findChildren<QLabel*>())
        texts << pLabel->text();
    return texts;
}

std::string LastLine(const std::string& path)
{
    // The result is copied into a string within the statement because the bytes read from the file
    // are gone when it ends. A line end that closes the file adds no empty piece, so this is the
    // last record itself.
    return std::string(SplitLines(ReadFileBytes(path)).back());
}
} // namespace

// Each test works on files in the fixture's own folder, so it can rewrite or lock them. The food
// file starts with two foods, 643 and 644.
class PersonalFoodDialogsTest : public TallyViewTest
{
protected:
    std::string FoodFile() const { return m_folder.PathOf("userfood.txt"); }
    // Where the foods the program makes come from, beside the food file.
    std::string SourcesFile() const { return m_folder.PathOf("userfood.sources"); }
};

TEST_F(PersonalFoodDialogsTest, ANewFoodIsWrittenReadBackAndReadyToEat)
{
    // The script has to exist before the command is handled: the dialog is filled in and closed
    // inside HandleCommand, and the lines after it already read the outcome.
    CTallyView& view = OpenView();
    CDialogScript script({[](QDialog& dialog)
                          {
                              // The blanks around the name are there to be trimmed, and the
                              // accents and the apostrophe to come through the file unchanged.
                              FillNewFood(dialog, "  Crêpe, Oma's (mit Äpfeln) ", "2 Stück",
                                          {"130", "260", "7", "30", "12", "6", "95", "140"}, 1);
                              dialog.accept();
                          }});
    view.HandleCommand(ID_NEW_PERSONAL_FOOD);
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"CNewPersonalFoodDlg"});

    // The name is stored as the trimmed name, a blank and the serving in brackets; the serving has
    // no column of its own.
    const std::string name = "Crêpe, Oma's (mit Äpfeln) [2 Stück]";
    // A line is the quoted name, the eight values in the order of the fields and the pyramid
    // group.
    EXPECT_EQ(LastLine(FoodFile()), "\"" + name + "\",130,260,7,30,12,6,95,140,1");
    // Two foods plus the new one, whose id is therefore 643 + 2 = 645.
    EXPECT_EQ(PersonalFoodCount(), 3);
    EXPECT_EQ(PersonalFoodName(645), name);
    EXPECT_EQ(PersonalFoodValues(645)->values,
              (std::array<std::int32_t, 8>{130, 260, 7, 30, 12, 6, 95, 140}));
    EXPECT_EQ(PersonalFoodValues(645)->nPyramidGroup, PYRAMID_FATS_SWEETS);
    // Typed in by hand: nothing says what it is made of.
    EXPECT_FALSE(std::filesystem::exists(SourcesFile()));

    // The personal food list shows it selected, and "I Eat" eats it.
    ASSERT_EQ(FoodList()->count(), 3);
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 2);
    // With the focus on the button, the user can eat the new food straight away from the keyboard.
    EXPECT_EQ(m_pView->focusWidget(), Find<QPushButton>("eatButton"));
    Click("eatButton");
    ASSERT_EQ(EntryList()->count(), 1);
    EXPECT_EQ(EntryList()->GetItemText(0), "645;" + name);

    // The day keeps it through a save and a reopening.
    const std::string dayPath = m_folder.PathOf("monday.dmy");
    // The day is read back into a second document, so what is checked below comes from the file
    // and not from m_day.
    ASSERT_EQ(WriteDayFile(m_day, dayPath), "");
    CTallyDoc reopened;
    ASSERT_EQ(ReadDayFile(reopened, dayPath), "");
    ASSERT_EQ(reopened.GetMeal(0).Count(), 1);
    EXPECT_EQ(reopened.GetMeal(0).At(0).GetId(), 645);
    EXPECT_EQ(GetFoodText(reopened.GetMeal(0).At(0).GetId()), "645;" + name);
    // An amount of 0 stands for one serving of the food, so the energy is the 260 typed in, not
    // scaled.
    EXPECT_EQ(ComputeEntryNutrients(645, 0)[NUTRIENT_ENERGY], 260);
}

TEST_F(PersonalFoodDialogsTest, IEatDoesNotTakeAnotherWritersFoodForTheOneAdded)
{
    // An id only says which line of the file a food is on. If that line is replaced, 645 names
    // another food, so the view has to notice that the food it selected after adding is no longer
    // there.
    CTallyView& view = OpenView();
    CDialogScript script(
        {[](QDialog& dialog)
         {
             FillNewFood(dialog, "Cookie", "1 cookie", {"18", "80", "1", "12", "3", "1", "5", "60"}, 0);
             dialog.accept();
         }});
    view.HandleCommand(ID_NEW_PERSONAL_FOOD);
    ASSERT_EQ(FoodList()->GetSelectedIndex(), 2);

    // Another program rewrites the file with a food of its own in the new food's line.
    std::string text = ReadFileBytes(FoodFile());
    // Cuts the text from the opening quote of the added record to the end and puts another food
    // there. The two earlier lines stay, so the new one takes over id 645. It gives only two
    // values, and the list still shows it.
    text.replace(text.rfind("\"Cookie"), std::string::npos, "\"Rye bread\",30,70\n");
    m_folder.Write("userfood.txt", text);
    GetPersonalFoodDatabase().BeginCommand();
    Click("eatButton");
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "Another program has changed userfood.txt since you added \"Cookie [1 cookie]\": its line now "
              "holds another food.\nNothing was eaten; the list shows the foods as the file has them now.");
    EXPECT_EQ(EntryList()->count(), 0);

    // Told once: the list names what the line holds now, and the user may choose it knowingly.
    Click("eatButton");
    ASSERT_EQ(EntryList()->count(), 1);
    EXPECT_EQ(EntryList()->GetItemText(0), "645;Rye bread");
}

TEST_F(PersonalFoodDialogsTest, WhatALineCannotHoldIsRefusedAndNothingIsWritten)
{
    // Valid in every position, so each case below fails for the one thing it changes.
    const QStringList good = {"18", "80", "1", "12", "3", "1", "5", "60"};
    auto withValue = [&](int i, const QString& value)
    {
        // Works on a copy, which leaves the good values as they are for the next case.
        QStringList values = good;
        values[i] = value;
        return values;
    };
    // The length limit applies to the name with its serving: 140 letters alone would fit into 145,
    // but " [1 cookie]" adds 11 and makes 151. The weight must be at least 1, while the other
    // values may be 0. A value that is no integer gets a message without a field name or range.
    const struct
    {
        QString name;
        QStringList values;
        const char* field;
        const char* message;
    } cases[] = {
        {"", good, "foodName", "Please give the food a name."},
        {"The \"best\" cookie", good, "foodName",
         "A food name cannot hold a double quote or a control character such as a tab or a line end."},
        {QString(140, 'x'), good, "foodName",
         "The name is too long: it may have at most 145 characters (an accented letter counts as two)."},
        {"Cookie", withValue(1, "40000"), "value1", "Energy: please enter an integer between 0 and 32767."},
        {"Cookie", withValue(0, "0"), "value0", "Weight: please enter an integer between 1 and 32767."},
        {"Cookie", withValue(7, "-1"), "value7", "Sodium: please enter an integer between 0 and 32767."},
        {"Cookie", withValue(3, "1.5"), "value3", "Please enter an integer."},
    };
    OpenView();
    const std::string before = ReadFileBytes(FoodFile());
    for (const auto& c : cases)
    {
        // A new dialog for each case, so that no text, focus or result is left over from the one
        // before.
        CNewPersonalFoodDlg dialog(m_pView.get());
        FillNewFood(dialog, c.name, "1 cookie", c.values, 0);
        dialog.accept();
        EXPECT_EQ(MessageBox::LastText().toStdString(), c.message);
        // Rejected is also the result of a dialog that has not been closed, so this shows that
        // accept() did not go through.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.message;
        EXPECT_FALSE(dialog.GetAddedFood());
        // The focus is put on the field to correct. For a window that is not shown, focusWidget()
        // gives the child that would get the focus when it is activated.
        EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.field);
        EXPECT_EQ(ReadFileBytes(FoodFile()), before);
        EXPECT_EQ(PersonalFoodCount(), 2);
    }
}

TEST_F(PersonalFoodDialogsTest, AFileThatCannotBeWrittenIsLeftAsItWasAndTheUserIsTold)
{
    OpenView();
    const std::string before = ReadFileBytes(FoodFile());
    // Octal 0444 lets everyone read and no one write, so the file can still be read for the
    // comparison below.
    ASSERT_EQ(::chmod(FoodFile().c_str(), 0444), 0);
    CNewPersonalFoodDlg dialog(m_pView.get());
    FillNewFood(dialog, "Cookie", "", {"18", "80", "1", "12", "3", "1", "5", "60"}, 0);
    dialog.accept();
    EXPECT_EQ(MessageBox::LastText().toStdString(), "Unable to write to " + FoodFile() +
                                                        ", it is read-only or opened by someone else.\n"
                                                        "The food was not added, and " +
                                                        FoodFile() + " is as it was.");
    EXPECT_FALSE(dialog.GetAddedFood());
    EXPECT_EQ(ReadFileBytes(FoodFile()), before);
    EXPECT_EQ(PersonalFoodCount(), 2);
}

TEST_F(PersonalFoodDialogsTest, WithoutAFileTheFolderIsConfirmedFirst)
{
    TemporaryFolder empty;
    const std::string path = empty.PathOf("userfood.txt");
    // Points the database at a file that does not exist yet. This comes before OpenView so that
    // the view starts without personal foods.
    OpenPersonalFoodDatabase(path);
    OpenView();
    CNewPersonalFoodDlg dialog(m_pView.get());
    FillNewFood(dialog, "Cookie", "", {"18", "80", "1", "12", "3", "1", "5", "60"}, 0);

    // The answer is set beforehand because accept() asks its question and uses the reply before it
    // returns.
    MessageBox::SetNextAnswer(QMessageBox::No);
    dialog.accept();
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "There is no personal food database in " +
                  empty.PathOf("").substr(0, empty.PathOf("").size() - 1) +
                  " yet.\nCreate userfood.txt there?");
    EXPECT_FALSE(dialog.GetAddedFood());
    EXPECT_FALSE(std::filesystem::exists(path));

    // The same dialog is accepted again: after No it still holds what was filled in, so the user
    // can change their mind without typing it anew.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    dialog.accept();
    ASSERT_TRUE(dialog.GetAddedFood());
    // The first line of a file has id 643, the start of the numbering.
    EXPECT_EQ(dialog.GetAddedFood()->id, 643);
    // The whole file is compared: one line with its line end, and group 0 for "(none)".
    EXPECT_EQ(ReadFileBytes(path), "\"Cookie\",18,80,1,12,3,1,5,60,0\n");
    EXPECT_TRUE(PersonalFoodOpened());
    EXPECT_EQ(PersonalFoodCount(), 1);
}

TEST_F(PersonalFoodDialogsTest, ACupOfTwoPercentMilkFromTheUsdaTable)
{
    OpenView();
    UsdaDialog usda(m_pView.get());
    // The names are bound to the members in the order they are declared. It must be a reference,
    // since a QDialog cannot be copied.
    auto& [dialog, pSearch, pTable, pMeasures, pCount, pName] = usda;
    // Without search words the table lists all its foods.
    EXPECT_EQ(pTable->model()->rowCount(), 8858);

    // Typed key by key, as a user would, so the table is filtered along the way. The words need
    // not include the commas of the food's name, and the first match is selected without a click.
    QTest::keyClicks(pSearch, "milk reduced fat");
    EXPECT_EQ(pTable->currentIndex().row(), 0);
    EXPECT_EQ(pTable->model()->index(0, 0).data().toString(), kMilk);
    // The household measures come first and plain 100 g last; the first is preselected.
    QStringList measures;
    for (int i = 0; i < pMeasures->count(); ++i)
        measures << pMeasures->itemText(i);
    EXPECT_EQ(measures, (QStringList{"1 cup = 244 g", "1 fl oz = 30.5 g", "1 quart = 976 g", "100 g"}));
    EXPECT_EQ(pMeasures->currentText(), "1 cup = 244 g");
    const QStringList shown = {"244 g", "122 Cal", "8 g", "12 g", "5 g", "3 g", "20 mg", "115 mg"};
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        EXPECT_EQ(PreviewText(dialog, i), shown[i]) << i;
    EXPECT_EQ(pName->text(), QString(kMilk) + " [1 cup]");
    EXPECT_EQ(dialog.findChild<QComboBox*>("pyramidGroup")->currentText(), "Milk, Yogurt and Cheese");

    // The proposed name follows the amount.
    pCount->setValue(2);
    // 2 x 244 g = 488 g.
    EXPECT_EQ(PreviewText(dialog, NUTRIENT_WEIGHT), "488 g");
    EXPECT_EQ(pName->text(), QString(kMilk) + " [2 x 1 cup]");
    pCount->setValue(1);
    EXPECT_EQ(pName->text(), QString(kMilk) + " [1 cup]");

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.GetAddedFood());
    EXPECT_EQ(dialog.GetAddedFood()->id, 645);
    // The final 2 is the proposed group, "Milk, Yogurt and Cheese", which the test left as it was.
    EXPECT_EQ(LastLine(FoodFile()), "\"" + std::string(kMilk) + " [1 cup]\",244,122,8,12,5,3,20,115,2");
    EXPECT_EQ(ComputeEntryNutrients(645, 0), (NutrientVector{{244, 122, 8, 12, 5, 3, 20, 115}}));
    // 244 g of USDA food 01079.
    EXPECT_EQ(LastLine(SourcesFile()), LastLine(FoodFile()) + "\tusda 1 01079:244");
}

TEST_F(PersonalFoodDialogsTest, TheUsdaTableRoundsItsValuesHalfUp)
{
    OpenView();
    UsdaDialog usda(m_pView.get());
    QTest::keyClicks(usda.pSearch, "butter salted");
    const QAbstractItemModel& model = *usda.pTable->model();
    ASSERT_EQ(model.index(0, 0).data().toString(), "Butter, salted");
    // 717.0 kcal, 0.85 g protein, 0.06 g carbohydrate, 81.11 g fat per 100 g.
    QStringList values;
    // Column 0 is the name; the values start at 1. Protein is the telling one: 0.85 has no exact
    // binary form and is held slightly lower, so plain formatting to one decimal would give 0.8
    // instead of 0.9.
    for (int column = 1; column < model.columnCount(); ++column)
        values << model.index(0, column).data().toString();
    EXPECT_EQ(values.join(" ").toStdString(), "717.0 0.9 0.1 81.1");
}

TEST_F(PersonalFoodDialogsTest, UsdaChoicesTheUserMadeAndWhatCannotBeAdded)
{
    OpenView();
    UsdaDialog usda(m_pView.get());
    auto& [dialog, pSearch, pTable, pMeasures, pCount, pName] = usda;
    const std::string before = ReadFileBytes(FoodFile());

    pSearch->setText("salt table");
    EXPECT_EQ(pName->text(), "Salt, table [1 cup]");
    // The weight of 100 g is well within the limit, so it is the sodium, 38758 against 32767, that
    // gets this serving refused.
    pMeasures->setCurrentIndex(pMeasures->count() - 1); // 100 g hold 38758 mg sodium
    dialog.accept();
    EXPECT_EQ(MessageBox::LastText(), "The serving is too large for a personal food: it may weigh at most "
                                      "32767 g and hold at most 32767 of each nutrient.");

    pSearch->setText("no food is called like this");
    // When nothing matches, the name and the preview of the food chosen before are cleared, so
    // they cannot be added by mistake.
    EXPECT_TRUE(pName->text().isEmpty());
    EXPECT_EQ(PreviewText(dialog, NUTRIENT_ENERGY), "-");
    dialog.accept();
    EXPECT_EQ(MessageBox::LastText(), "Please choose a food from the list.");
    EXPECT_EQ(ReadFileBytes(FoodFile()), before);

    // A name the user wrote stays when the amount changes; the chosen group is kept.
    pSearch->setText("broccoli raw");
    // setText emits textChanged but not textEdited, so a dialog that watched only textEdited would
    // miss this name and replace it when the amount changes.
    pName->setText("Broccoli from the garden");
    pCount->setValue(0.5);
    EXPECT_EQ(pName->text(), "Broccoli from the garden");
    EXPECT_EQ(PreviewText(dialog, NUTRIENT_WEIGHT), "46 g"); // half of "1 cup chopped = 91 g", rounded
    // Replaces the group the dialog proposed; the 0 at the end of the line shows that the choice
    // was stored.
    dialog.findChild<QComboBox*>("pyramidGroup")->setCurrentIndex(0);
    dialog.accept();
    EXPECT_EQ(LastLine(FoodFile()), "\"Broccoli from the garden\",46,15,1,3,0,0,0,15,0");
}

TEST_F(PersonalFoodDialogsTest, AMealOfMilkAndACheeseburgerAsARecipeOfTwoServings)
{
    CTallyView& view = OpenView();
    // An empty meal is answered with a message and no dialog, so no script is needed yet.
    view.HandleCommand(ID_SAVE_MEAL_AS_FOOD);
    EXPECT_EQ(MessageBox::LastText(), "Meal is empty!");

    view.AddFoodToMeal(0, 0);   // milk, 244 g: 149 kcal, 8, 11, 8, 5 g, 33, 119 mg
    view.AddFoodToMeal(173, 0); // cheeseburger, 184 g: 561 kcal, 31, 38, 31, 12 g, 103, 980 mg
    // These are filled from inside the script because the dialog's widgets are read while it is
    // open, and checked after the command has returned.
    QString summary;
    QStringList servings;
    CDialogScript script({[&](QDialog& dialog)
                          {
                              summary = dialog.findChild<QLabel*>("mealSummary")->text();
                              dialog.findChild<QLineEdit*>("foodName")->setText("Milk and a cheeseburger");
                              auto* pServings = dialog.findChild<QSpinBox*>("recipeServings");
                              // The text includes the unit, which changes from "serving" to
                              // "servings" with the number.
                              servings << pServings->text();
                              pServings->setValue(2);
                              servings << pServings->text();
                              dialog.accept();
                          }});
    view.HandleCommand(ID_SAVE_MEAL_AS_FOOD);
    // The summary is for the whole meal, before it is divided: 244 + 184 = 428 g and 149 + 561 =
    // 710 Cal.
    EXPECT_EQ(summary, "BREAKFAST: 2 foods, 428 g, 710 Cal in all.");
    EXPECT_EQ(servings, QStringList({"1 serving", "2 servings"}));
    // Half of 428, 710, 39, 49, 39, 17, 136 and 1099, halves rounded up; milk servings outweigh
    // the others (1 + 184/261 against 184/130 of meat and 1 of bread).
    EXPECT_EQ(LastLine(FoodFile()), "\"Milk and a cheeseburger\",214,355,20,25,20,9,68,550,2");
    // The USDA foods the milk and the cheeseburger were made from.
    EXPECT_EQ(LastLine(SourcesFile()), LastLine(FoodFile()) + "\trecipe 2 01077:244 21096:184");
    EXPECT_EQ(FoodList()->GetItemText(FoodList()->GetSelectedIndex()), "645;Milk and a cheeseburger");
}

TEST_F(PersonalFoodDialogsTest, TheDialogsShowTheirTitlesLabelsAndHints)
{
    OpenView();
    // The recipe dialog takes the meal and its name as arguments, so this one need not belong to
    // the view's day.
    CMeal meal;
    meal.Append(0, 0);
    CNewPersonalFoodDlg typed(m_pView.get());
    UsdaDialog usda(m_pView.get());
    CRecipeFoodDlg recipe(m_pView.get(), meal, "LUNCH");
    const struct
    {
        // A reference, since the dialogs cannot be copied; they are declared above and outlive the
        // table.
        const QDialog& dialog;
        const char* title;
        // Texts that must be among the labels, not a full list. The "&" marks the shortcut letter
        // and is part of what text() returns.
        QStringList labels;
        // Null where no placeholder is checked: the USDA dialog proposes a name itself.
        const char* namePlaceholder;
    } dialogs[] = {
        {typed,
         "New Personal Food",
         {"&Name:", "&Serving:", "Serving weight:", "Energy of one serving:", "Sodium of one serving:",
          "Pyramid &group:"},
         "Oatmeal cookie, homemade"},
        {usda.dialog,
         "Add USDA Food",
         {"&Search:", "&Amount:", "x", "One serving:", "&Name:", "Pyramid &group:"},
         nullptr},
        {recipe,
         "Save Meal as Personal Food",
         {"LUNCH: 1 food, 244 g, 149 Cal in all.",
          "&Name:", "The meal makes:", "One serving:", "Pyramid &group:"},
         "Chili con carne [1 bowl]"},
    };
    for (const auto& shown : dialogs)
    {
        EXPECT_EQ(shown.dialog.windowTitle(), shown.title);
        const QStringList labels = LabelTexts(shown.dialog);
        for (const QString& label : shown.labels)
            EXPECT_TRUE(labels.contains(label)) << shown.title << ": " << label.toStdString();
        EXPECT_EQ(shown.dialog.findChild<QComboBox*>("pyramidGroup")->itemText(0), "(none)") << shown.title;
        if (shown.namePlaceholder)
        {
            EXPECT_EQ(shown.dialog.findChild<QLineEdit*>("foodName")->placeholderText(),
                      shown.namePlaceholder);
        }
    }
    const auto* pServing = typed.findChild<QLineEdit*>("foodServing");
    EXPECT_EQ(pServing->placeholderText(), "1 cookie");
    EXPECT_EQ(pServing->toolTip(), "Shown in brackets after the name");
    EXPECT_EQ(usda.pSearch->placeholderText(), "Type words of the food's name, in any order");
    QStringList headers;
    QStringList tips;
    for (int column = 0; column < usda.pTable->model()->columnCount(); ++column)
    {
        headers << usda.pTable->model()->headerData(column, Qt::Horizontal).toString();
        tips << usda.pTable->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Food (USDA SR24)", "kcal", "Protein g", "Carbohydrate g", "Fat g"}));
    EXPECT_EQ(tips, (QStringList{"", "Energy per 100 g", "Protein per 100 g", "Carbohydrate per 100 g",
                                 "Total fat per 100 g"}));
    EXPECT_EQ(recipe.findChild<QSpinBox*>("recipeServings")->text(), "1 serving");
}

TEST_F(PersonalFoodDialogsTest, UsdaValuesNotGivenAreNamedBeforeOkAndAFoodWithoutEnergyIsRefused)
{
    OpenView();
    UsdaDialog usda(m_pView.get());
    auto& [dialog, pSearch, pTable, pMeasures, pCount, pName] = usda;
    const QLabel* pNote = dialog.findChild<QLabel*>("usdaUnknown");
    ASSERT_NE(pNote, nullptr);
    const std::string before = ReadFileBytes(FoodFile());

    pSearch->setText("ground beef calculator");
    ASSERT_EQ(pTable->model()->index(0, 0).data().toString(),
              "Beef, ground beef calculator - user selects lean/fat percentage");
    // Used twice: the note shows it as soon as the food is chosen, and the message repeats it when
    // the user accepts all the same.
    const std::string noEnergy =
        "USDA gives no energy for this food, so it cannot be a personal food: please choose another.";
    // The dialog is never shown here, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the note would appear if the dialog were.
    EXPECT_TRUE(pNote->isVisibleTo(&dialog));
    EXPECT_EQ(pNote->text().toStdString(), noEnergy);
    dialog.accept();
    EXPECT_EQ(MessageBox::LastText().toStdString(), noEnergy);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.GetAddedFood());
    EXPECT_EQ(ReadFileBytes(FoodFile()), before);

    // Choosing a food whose values are all given must take the note away again.
    pSearch->setText("milk reduced fat");
    EXPECT_FALSE(pNote->isVisibleTo(&dialog));

    // USDA gives this shortening no sodium: it is stored as 0 mg, as the note says.
    pSearch->setText("crisco all-vegetable can");
    ASSERT_EQ(pTable->model()->index(0, 0).data().toString(),
              "Shortening, CRISCO 0 Grams Trans Fat Per Serving All-Vegetable, can");
    EXPECT_TRUE(pNote->isVisibleTo(&dialog));
    EXPECT_EQ(pNote->text(), "Not given by USDA, stored as 0: Sodium.");
    // The preview keeps saying "NA", so the user can tell a missing value from a real 0, although
    // 0 is what the file gets.
    EXPECT_EQ(PreviewText(dialog, NUTRIENT_SODIUM), "NA");
    dialog.accept();
    ASSERT_TRUE(dialog.GetAddedFood());
    EXPECT_EQ(PersonalFoodValues(dialog.GetAddedFood()->id)->values[NUTRIENT_SODIUM], 0);
}
