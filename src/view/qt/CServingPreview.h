#pragma once

#include "fooddb/NutrientVector.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

// The weight and seven nutrients of one serving, each with its name and unit, in two rows.
class CServingPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CServingPreview(QWidget* pParent);

    // Shows the values, "NA" for one not available; dashes for no serving at all.
    void ShowServing(const std::optional<NutrientVector>& serving);

private:
    std::array<QLabel*, NUTRIENT_COUNT> m_values{};
};
