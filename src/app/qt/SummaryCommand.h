#pragma once

#include "diary/DateRange.h"

#include <QStringList>

class CDayDocuments;
class CDiary;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// "Summary of Days...": asks which days, dates of the diary or day files, and shows their summary in
// a child window of the area, beside the days. The days are measured against the user's recommended
// intake and preferred ranges, which the caloric-need and preference dialogs ask for first when
// never confirmed. Double-clicking a day's row opens the day among the documents. Returns the
// window, or null when the user chose no days or the summary module could not be loaded (the user
// was told).
QMdiSubWindow* ShowDaySummary(QMdiArea* pArea, CDayDocuments& documents, const CDiary& diary,
                              QWidget* pDialogParent);

// The summary window of the files, without asking for them.
QMdiSubWindow* OpenDaySummary(QMdiArea* pArea, CDayDocuments& documents, const QStringList& paths,
                              QWidget* pDialogParent);
// The summary window of the diary's dates: those without a day file are listed as not logged and
// left out of the figures.
QMdiSubWindow* OpenDiarySummary(QMdiArea* pArea, CDayDocuments& documents, const CDiary& diary,
                                const DateRange& range, QWidget* pDialogParent);
