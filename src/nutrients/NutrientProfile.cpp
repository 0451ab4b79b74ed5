/*
 * Does arithmetic on the amounts slot by slot without testing for unknown ones, because NaN passes
 * through multiplication and addition unchanged.
 */
#include "nutrients/NutrientProfile.h"

NutrientProfile NutrientProfile::Zero()
{
    NutrientProfile zero;
    // A new profile starts as all NaN, and a sum begun from that would stay unknown.
    zero.m_amounts.fill(0);
    return zero;
}

NutrientProfile NutrientProfile::Scaled(double factor) const
{
    NutrientProfile scaled;
    for (std::size_t i = 0; i < m_amounts.size(); ++i)
        scaled.m_amounts[i] = m_amounts[i] * factor;
    return scaled;
}

void NutrientProfile::AddPart(const NutrientProfile& part)
{
    for (std::size_t i = 0; i < m_amounts.size(); ++i)
        m_amounts[i] += part.m_amounts[i];
}
