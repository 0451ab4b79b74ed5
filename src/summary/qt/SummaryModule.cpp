/*
 * Creates summary views for the program through a stateless factory object that one C function
 * hands out.
 */
#include "summary/qt/CSummaryView.h"
#include "summary/qt/ISummaryModule.h"

namespace
{
class CSummaryModule : public ISummaryModule
{
public:
    QWidget* CreateSummaryView(DaySummary summary, const QObject* pReceiver, OpenDay openDay) const override
    {
        auto* pView = new CSummaryView(std::move(summary));
        QObject::connect(pView, &CSummaryView::OpenDayRequested, pReceiver, std::move(openDay));
        return pView;
    }
};
} // namespace

// The module's interface, for the program's module loader (ProgramModules.h).
extern "C" Q_DECL_EXPORT const void* GetLipotrakSummaryModule()
{
    static const CSummaryModule module;
    // Converted to the interface before the type is lost in void: the caller must cast back to
    // exactly that type.
    return static_cast<const ISummaryModule*>(&module);
}
