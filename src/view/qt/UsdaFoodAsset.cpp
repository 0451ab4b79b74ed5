/*
 * Loads the food table from a CSV resource and shares one copy; a resource that does not open
 * gives a table with nothing loaded.
 */
#include "view/qt/UsdaFoodAsset.h"

#include <QFile>

// Outside any namespace, as the resource initialiser requires.
static void RegisterUsdaResource()
{
    Q_INIT_RESOURCE(usda);
}

namespace
{
constexpr char USDA_TABLE_PATH[] = ":/usda/sr24-foods.csv";
} // namespace

CUsdaFoodTable ReadUsdaFoodTable()
{
    RegisterUsdaResource();
    QFile file(USDA_TABLE_PATH);
    CUsdaFoodTable table;
    if (file.open(QIODevice::ReadOnly))
    {
        const QByteArray csv = file.readAll();
        // The view only points into csv, which must therefore outlive the call.
        table.Load(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
    }
    return table;
}

const CUsdaFoodTable& GetUsdaFoodTable()
{
    // Built once, even if several threads ask first.
    static const CUsdaFoodTable table = ReadUsdaFoodTable();
    return table;
}
