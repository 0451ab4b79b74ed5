#pragma once

#include "app/qt/CViewWindow.h"
#include "document/CTallyDoc.h"

#include <memory>

class CDayDocuments;

// One child window of the main frame showing a day in its view. A day may have several.
class CDayWindow : public CViewWindow
{
    Q_OBJECT

public:
    CDayWindow(CDayDocuments* pDocuments, CTallyDoc* pDay, QWidget* pParent);
    ~CDayWindow() override;

    CTallyDoc* GetDay() const { return m_pDay; }
    // Shows another day in a view of its own, in place of the view of the day shown so far.
    void ShowDay(CTallyDoc* pDay);

    // The day's last window keeps the day alive until its view is gone.
    void AdoptDay(std::unique_ptr<CTallyDoc> pDay) { m_pAdoptedDay = std::move(pDay); }

    // Closes without asking again: the close has been decided already.
    void CloseApproved();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CDayDocuments* m_pDocuments;
    CTallyDoc* m_pDay;
    std::unique_ptr<CTallyDoc> m_pAdoptedDay;
    bool m_bCloseApproved = false;
};
