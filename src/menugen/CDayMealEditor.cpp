/*
 * Works the servings out from the editor's current day on each call.
 */
#include "menugen/CDayMealEditor.h"

PyramidServings CDayMealEditor::GetDayPyramidServings() const
{
    return ComputeDayPyramidServings(m_editor.GetDay());
}
