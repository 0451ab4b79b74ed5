/*
 * Creates the one printer on first use, then returns it to every caller.
 */
#include "app/SharedPrinter.h"

#include <QPrinter>

QPrinter& GetSharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
