/*
 * Installs two accessibility factories; Qt asks the one installed last first, here the spin
 * button's.
 */
#include "app/qt/AccessibleInterfaces.h"

#include "calculators/qt/CSpinButton.h"
#include "gui/qt/AccessibleDrawnTable.h"

#include <QAccessible>

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(CreateDrawnTableWidgetAccessible);
    QAccessible::installFactory(CreateSpinButtonAccessible);
}
