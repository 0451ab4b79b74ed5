#include "app/qt/PersonalFoodChecks.h"

#include "fooddb/PersonalFoodDatabase.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

void CheckPersonalFoodsOncePerEventLoopTurn()
{
    // One connection for the whole run, however often this is called.
    static const QMetaObject::Connection connection = []
    {
        QAbstractEventDispatcher* pDispatcher = QCoreApplication::eventDispatcher();
        return QObject::connect(pDispatcher, &QAbstractEventDispatcher::awake, pDispatcher,
                                [] { GetPersonalFoodDatabase().BeginCommand(); });
    }();
}
