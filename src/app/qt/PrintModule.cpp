/*
 * Puts the print commands behind an interface that a loader can fetch by a C function name; the
 * methods forward to the free functions of the same names.
 */
#include "app/qt/IPrintModule.h"
#include "app/qt/ReportCommands.h"
#include "app/qt/SharedPrinter.h"

#include <QtGlobal>

namespace
{
class CPrintModule : public IPrintModule
{
public:
    // Without :: the name would find the method itself and recurse.
    void PrintDay(QWidget* pParent, const CTallyDoc& day) const override { ::PrintDay(pParent, day); }
    void PreviewDay(QWidget* pParent, const CTallyDoc& day) const override { ::PreviewDay(pParent, day); }
    void ChoosePrinterFont(QWidget* pParent) const override
    {
        ::ChoosePrinterFont(pParent, GetSharedPrinter());
    }
    void ShowPrintSetup(QWidget* pParent) const override { ::ShowPrintSetup(pParent); }
};
} // namespace

// The module's interface, for the program's module loader (ProgramModules.h).
extern "C" Q_DECL_EXPORT const void* GetLipotrakPrintModule()
{
    // Static, so the returned pointer stays valid after the call.
    static const CPrintModule module;
    return static_cast<const IPrintModule*>(&module);
}
