/*
 * Loads the nutrient table from the program's resources and joins it with the personal foods on
 * request.
 */
#include "nutrients/qt/NutrientAsset.h"

#include <QFile>

// Outside any namespace, as the resource initialiser requires.
static void RegisterNutrientResource()
{
    Q_INIT_RESOURCE(nutrients);
}

namespace
{
constexpr char NUTRIENT_TABLE_PATH[] = ":/usda/sr24-nutrients.csv";
} // namespace

CNutrientTable ReadNutrientTable()
{
    RegisterNutrientResource();
    QFile file(NUTRIENT_TABLE_PATH);
    CNutrientTable table;
    // If the resource cannot be opened, the table is returned as constructed, with nothing loaded.
    if (file.open(QIODevice::ReadOnly))
    {
        const QByteArray csv = file.readAll();
        table.Load(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
    }
    return table;
}

const CNutrientTable& GetNutrientTable()
{
    // Initialised on the first call only; later calls return the same object.
    static const CNutrientTable table = ReadNutrientTable();
    return table;
}

CFoodNutrients GetFoodNutrients()
{
    return CFoodNutrients(GetNutrientTable(), GetPersonalFoodSources());
}
