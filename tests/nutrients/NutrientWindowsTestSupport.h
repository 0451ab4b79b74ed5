#pragma once

#include "fooddb/PersonalFoodDatabase.h"
#include "view/DayInFrameTestSupport.h"

// A day in its frame, for a man of 40, with personal foods: 643 made from 244 g of USDA's 2% milk
// (01079), as the record beside it says, and 644 typed by hand.
class NutrientWindowsTest : public DayInFrameTest
{
protected:
    static constexpr FoodId kUsdaMilk = BUILTIN_FOOD_COUNT;
    static constexpr FoodId kTypedCookie = BUILTIN_FOOD_COUNT + 1;

    void SetUp() override
    {
        const std::string milk = "\"Milk, reduced fat, 2% [1 cup]\",244,122,8,12,5,3,20,115,2";
        OpenPersonalFoodDatabase(
            m_folder.Write("userfood.txt", milk + "\n\"Oatmeal cookie [1 cookie]\",18,80,1,12,3,1,5,60,6\n"));
        m_folder.Write("userfood.sources", milk + "\tusda 1 01079:244\n");
        DayInFrameTest::SetUp();
    }

    void TearDown() override
    {
        DayInFrameTest::TearDown();
        GetPersonalFoodDatabase().Close();
    }

    const CTallyDoc& Day() const { return m_pView->GetDay(); }

    TemporaryFolder m_folder;
};
