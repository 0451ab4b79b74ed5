#pragma once

#include "analysis/qt/AnalysisPainter.h"
#include "analysis/qt/PaneDrawing.h"
#include "calculators/IntakeState.h"
#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/MessageBox.h"
#include "support/RandomPick.h"
#include "support/TemporaryFolder.h"
#include "view/QuickAmounts.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CTallyView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

// Personal facts and a confirmed intake preference, so a view opens without asking for them.
inline constexpr char kConfirmedUserSettings[] =
    "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
    "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
    "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";

// Personal foods: id 643 has a 240 g serving, id 644 a 3 g one.
inline constexpr char kPersonalFoods[] = "\"Vegetable juice [1 cup]\",240,50,2,11,0,0,0,650,5\n"
                                         "\"Pepper, black [1 tsp]\",3,8,0,2,0,0,0,1,4\n";
inline constexpr FoodId PERSONAL_240_G = 643;
inline constexpr FoodId PERSONAL_3_G = 644;

// A day view on its own day, shown offscreen as a window of its own, with its own settings file and
// personal foods.
class TallyViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_bNormalGroupOrder = true;
        g_bSortAscending = false;
        g_bListSorted = false;
        g_recommendedIntake = {};
        RdaRecomputePending = false;
        MessageBox::ResetRecord();
        MessageBox::SetAutoAnswer(true);
        OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", kPersonalFoods));
    }

    void TearDown() override
    {
        m_pView.reset();
        GetPersonalFoodDatabase().Close();
        MessageBox::ResetRecord();
        MessageBox::SetAutoAnswer(false);
    }

    CTallyView& OpenView()
    {
        m_pView = std::make_unique<CTallyView>(&m_day, nullptr);
        m_pView->resize(VIEW_WIDTH, VIEW_HEIGHT);
        m_pView->show();
        return *m_pView;
    }

    template <class Widget> Widget* Find(const char* name) const
    {
        auto* pWidget = m_pView->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }
    CFoodListBox* FoodList() const { return Find<CFoodListBox>("foodList"); }
    CFoodListBox* EntryList() const { return Find<CFoodListBox>("mealEntryList"); }
    QLineEdit* AmountField() const { return Find<QLineEdit>("amountField"); }
    QComboBox* MealList() const { return Find<QComboBox>("mealList"); }
    QComboBox* GroupList() const { return Find<QComboBox>("groupList"); }
    void Click(const char* name) const { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }

    // Selects the food of the list that has the id and eats one serving of it.
    void EatFood(FoodId id)
    {
        CFoodListBox* pList = FoodList();
        for (int i = 0; i < pList->count(); ++i)
            if (GetFoodIdFromText(pList->GetItemText(i)) == id)
                pList->SelectIndex(i);
        Click("eatButton");
    }

    void EatPersonalFood(FoodId id)
    {
        m_pView->HandleCommand(32777);
        EatFood(id);
    }

    void SelectEntry(int nEntry) const
    {
        CFoodListBox* pList = EntryList();
        const QRect item = pList->visualRect(pList->model()->index(nEntry, 0));
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, item.center());
    }

    void TypeAmount(const QString& text) const
    {
        AmountField()->clear();
        QTest::keyClicks(AmountField(), text);
        Click("okButton");
    }

    // One of the user's edits of the day's entries, chosen at random: another meal, a serving of a
    // food of any group eaten, an entry selected, an amount typed (also a wrong one) or picked from
    // the quick amounts, the selected entry deleted.
    void EditEntriesAtRandom(RandomPick& pick) const
    {
        static const QStringList amounts = {"50", "0", "abc", "12345", "-5", "999"};
        switch (pick(8))
        {
        case 0:
            MealList()->setCurrentIndex(pick(MEAL_COUNT));
            break;
        case 1:
        case 2:
            GroupList()->setCurrentIndex(pick(FOOD_GROUP_COUNT));
            FoodList()->SelectIndex(pick(FoodList()->count()));
            Click("eatButton");
            break;
        case 3:
        case 4:
            if (const int nEntries = EntryList()->count(); nEntries > 0)
                SelectEntry(pick(nEntries));
            break;
        case 5:
            TypeAmount(amounts[pick(static_cast<int>(amounts.size()))]);
            break;
        case 6:
            // Ids between the three runs of quick amounts as well, which do nothing.
            m_pView->HandleCommand(ID_QUICK_SERVING_FIRST +
                                   pick(ID_QUICK_GRAM_LAST - ID_QUICK_SERVING_FIRST + 1));
            break;
        default:
            Click("deleteButton");
            break;
        }
    }

    // The pane's pixel at a point of the view.
    QRgb PanePixel(int x, int y) const
    {
        const PixelRect& frame = m_pView->GetAnalysisLayout().paneFrame;
        return m_pView->GetPaneImage().pixel(x - frame.left, y - frame.top) & 0xFFFFFF;
    }

    // True when every pixel of the view's rectangle is the colour.
    bool PaneAreaIs(const PixelRect& rect, QRgb colour) const
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (PanePixel(x, y) != (colour & 0xFFFFFF))
                    return false;
        return true;
    }

    // True when the cell shows exactly the text as DrawServingsText draws it.
    bool ServingsCellShows(const std::string& text) const
    {
        const AnalysisLayout& layout = m_pView->GetAnalysisLayout();
        const PixelRect& frame = layout.paneFrame;
        QImage reference(frame.Width(), frame.Height(), QImage::Format_RGB32);
        {
            QPainter painter(&reference);
            painter.translate(-frame.left, -frame.top);
            painter.setFont(m_pView->font());
            DrawServingsText(painter, layout, text);
        }
        const PixelRect& cell = layout.valueCells[NUTRIENT_WEIGHT][VALUE_FOOD];
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (PanePixel(x, y) != (reference.pixel(x - frame.left, y - frame.top) & 0xFFFFFF))
                    return false;
        return true;
    }

    bool FoodColumnIsEmpty() const
    {
        const auto& cells = m_pView->GetAnalysisLayout().valueCells;
        return PaneAreaIs(UnionOf(cells[NUTRIENT_WEIGHT][VALUE_FOOD], cells[NUTRIENT_SODIUM][VALUE_FOOD]),
                          PANE_LIGHT_GREY);
    }

    static constexpr int VIEW_WIDTH = 1000;
    static constexpr int VIEW_HEIGHT = 700;

    void UseSettings(const std::string& text)
    {
        m_pSettings.reset();
        m_pSettings = std::make_unique<ScopedSettingsFile>(text);
    }
    std::string SettingsText() const { return m_pSettings->Text(); }

    std::unique_ptr<ScopedSettingsFile> m_pSettings =
        std::make_unique<ScopedSettingsFile>(kConfirmedUserSettings);
    TemporaryFolder m_folder;
    CTallyDoc m_day;
    std::unique_ptr<CTallyView> m_pView;
};

// Runs open, which shows a popup menu and waits for it, and gives act the menu once it is shown;
// the menu is closed afterwards where act left it open.
inline void ActOnPopup(const std::function<void()>& open, const std::function<void(QMenu&)>& act)
{
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!pMenu)
                               return;
                           act(*pMenu);
                           if (pMenu->isVisible())
                               pMenu->close();
                       });
    open();
}

// Runs open, which shows a popup menu and waits for it, and there chooses the item with the text
// (none for an empty text). Returns the popup's object name and the texts of its items.
inline std::pair<QString, QStringList> ChooseInPopup(const std::function<void()>& open, const QString& choice)
{
    QString name;
    QStringList shown;
    ActOnPopup(open,
               [&](QMenu& menu)
               {
                   name = menu.objectName();
                   for (QAction* pAction : menu.actions())
                   {
                       shown.append(pAction->text());
                       if (!choice.isEmpty() && pAction->text() == choice)
                           menu.setActiveAction(pAction);
                   }
                   if (menu.activeAction())
                       QTest::keyClick(&menu, Qt::Key_Return);
               });
    return {name, shown};
}
