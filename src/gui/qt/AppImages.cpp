#include "gui/qt/AppImages.h"

// Outside any namespace, as the resource initialiser requires.
static void RegisterAppResources()
{
    Q_INIT_RESOURCE(resources);
}

QPixmap LoadAppImage(const char* pszPath)
{
    static const bool bRegistered = (RegisterAppResources(), true);
    Q_UNUSED(bRegistered);
    return QPixmap(pszPath);
}
