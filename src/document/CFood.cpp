/*
 * Moves the id and then the amount, in the same order both ways.
 */
#include "document/CFood.h"

void CFood::Transfer(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive.WriteWord(m_id);
        archive.WriteWord(m_nAmount);
    }
    else
    {
        m_id = archive.ReadWord();
        m_nAmount = archive.ReadWord();
    }
}
