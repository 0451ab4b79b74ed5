#include "app/qt/SharedPrinter.h"

#include <QPrinter>

namespace
{
// The report keeps margins of its own from the paper's edges, so the printer adds none.
class CFullPagePrinter : public QPrinter
{
public:
    CFullPagePrinter() : QPrinter(QPrinter::HighResolution) { setFullPage(true); }
};
} // namespace

QPrinter& GetSharedPrinter()
{
    static CFullPagePrinter printer;
    return printer;
}
