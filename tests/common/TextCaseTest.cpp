#include "common/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, FoldsTheLettersOfFoodNames)
{
    const struct
    {
        const char* text;
        const char* folded;
    } cases[] = {
        {"CHEESE, Swiss [1 oz]", "cheese, swiss [1 oz]"},
        {"CRÈME BRÛLÉE, ÆBLEKAGE, ØL", "crème brûlée, æblekage, øl"},
        {"ŁÓDŹ ŻUREK, ŠPEKÁČKY, ĞÖZLEME", "łódź żurek, špekáčky, ğözleme"},
        {"Ÿ ÿ", "ÿ ÿ"},
        {"ΣΑΛΑΤΑ ΧΩΡΙΑΤΙΚΗ", "σαλατα χωριατικη"},
        {"БОРЩ, ЁЖИК, ЇЖАК", "борщ, ёжик, їжак"},
        // The sign × is no letter; bytes that are no UTF-8 (Latin-1 É) and other scripts stay.
        {"2×3 \xC9T\xC9 寿司", "2×3 \xC9t\xC9 寿司"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldTextCase(c.text), c.folded) << c.text;
}
