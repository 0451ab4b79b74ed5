#pragma once

class CTallyDoc;
class QWidget;

// The commands of the printed analysis (ReportCommands.h) on the program's printer, in a module of
// their own (ProgramModules.h): they need Qt Print Support.
class IPrintModule
{
public:
    virtual void PrintDay(QWidget* pParent, const CTallyDoc& day) const = 0;
    virtual void PreviewDay(QWidget* pParent, const CTallyDoc& day) const = 0;
    virtual void ChoosePrinterFont(QWidget* pParent) const = 0;
    virtual void ShowPrintSetup(QWidget* pParent) const = 0;

protected:
    ~IPrintModule() = default;
};

inline constexpr char PRINT_MODULE_LIBRARY[] = "liblipotrak-printing.so";
inline constexpr char PRINT_MODULE_ENTRY[] = "GetLipotrakPrintModule";
