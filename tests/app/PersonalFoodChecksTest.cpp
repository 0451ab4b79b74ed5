#include "app/qt/PersonalFoodChecks.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

TEST(PersonalFoodChecks, AFileEditedBetweenTwoCommandsIsSeenByTheSecond)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(folder.Write("userfood.txt", "\"Soup\",250,90\n"));
    CheckPersonalFoodsOncePerEventLoopTurn();

    // One command: the file is edited while it runs, and it goes on with the food it started with.
    EXPECT_EQ(PersonalFoodName(643), "Soup");
    folder.Write("userfood.txt", "\"Soup, thick\",250,150\n");
    EXPECT_EQ(PersonalFoodName(643), "Soup");

    // The next command, in a later turn of the event loop, sees the edit.
    std::optional<std::string> seen;
    QTimer::singleShot(0, [&seen] { seen = PersonalFoodName(643); });
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, "Soup, thick");
    GetPersonalFoodDatabase().Close();
}
