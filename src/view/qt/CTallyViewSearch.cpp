/*
 * Puts the food list's controls in search mode and runs two searches on the typed text: one over
 * the food name index, one over the lines the list already shows. Both hand a collecting step and
 * a showing step to ListSearchResult, which adds the wait cursor, the messages, the selection and
 * the focus. Text that gives no pattern leaves the list as it is.
 */
#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "fooddb/CFoodNameIndex.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/FoodTable.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringTable.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <new>

namespace
{
std::optional<FoodSearchPattern> ReadSearchPattern(const QLineEdit& field)
{
    return MakeFoodSearchPattern(field.text().toStdString());
}

// Runs collect, which adds lines to a list of its own; false when memory ran out on the way, the
// lines added before staying in the list.
bool CollectWhileMemoryLasts(const std::function<void()>& collect)
{
    // Only a lack of memory becomes false; any other exception passes on to the caller.
    try
    {
        collect();
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}
} // namespace

void CTallyView::ShowSearchMode()
{
    m_pGroupList->hide();
    m_pNormalOrderButton->hide();
    m_pReverseOrderButton->hide();
    m_pSearchField->show();
    m_pGlobalSearchButton->show();
    m_pLocalSearchButton->show();
    m_pSearchField->setText(LoadQString(IDS_SEARCH_PROMPT));
    // The prompt is ordinary text in the field, so it must be set first: selected here, it is
    // replaced by the first key typed.
    FocusSearchField();
}

void CTallyView::GoToSearchField()
{
    if (IsInSearchMode())
        FocusSearchField();
    else
        ShowSearchMode();
}

bool CTallyView::IsInSearchMode() const
{
    // Asks for the field's own hidden flag, which unlike isVisible does not depend on whether the
    // window around it is shown.
    return !m_pSearchField->isHidden();
}

void CTallyView::FocusSearchField()
{
    m_pSearchField->selectAll();
    m_pSearchField->setFocus();
}

void CTallyView::SearchFoods()
{
    const std::optional<FoodSearchPattern> pattern = ReadSearchPattern(*m_pSearchField);
    if (!pattern)
        return;
    ListSearchResult(
        [&pattern](std::vector<FoodListLine>& lines)
        {
            const auto addHit = [&lines](FoodId id) { lines.push_back({id, std::nullopt}); };
            GetFoodNameIndex().Search(*pattern, addHit);
        },
        // The hits gathered before memory ran out are listed too.
        [this](std::vector<FoodListLine> lines, bool) { m_pFoodList->SetLines(std::move(lines)); },
        IDS_NO_ENTRY_FOUND);
    SetSortIndicator(false);
}

void CTallyView::FilterFoodList()
{
    const std::vector<FoodListLine>& shown = m_pFoodList->GetLines();
    if (shown.empty())
        return;
    const std::optional<FoodSearchPattern> pattern = ReadSearchPattern(*m_pSearchField);
    if (!pattern)
        return;
    // Both steps hold pattern and shown by reference, which works because ListSearchResult runs
    // them before it returns.
    ListSearchResult(
        [&pattern, &shown](std::vector<FoodListLine>& kept)
        {
            kept.reserve(shown.size());
            for (const FoodListLine& line : shown)
                if (MatchesListedFood(*pattern, GetFoodText(line.id)))
                    kept.push_back(line);
        },
        // One refill with the lines that stay, and none when all of them do (or when there was no
        // memory to tell which).
        [this, &shown](std::vector<FoodListLine> kept, bool bComplete)
        {
            // The kept lines are a part of the shown ones in the same order, so equal counts mean
            // equal lists: 40 of 40 leaves the list alone, 12 of 40 refills it.
            if (bComplete && kept.size() != shown.size())
                m_pFoodList->SetLines(std::move(kept));
        },
        std::nullopt);
}

// Runs collect and then show, once each. Without nEmptyListMessage an empty list passes in
// silence.
void CTallyView::ListSearchResult(const std::function<void(std::vector<FoodListLine>&)>& collect,
                                  const std::function<void(std::vector<FoodListLine>, bool)>& show,
                                  std::optional<int> nEmptyListMessage)
{
    bool bComplete = false;
    {
        const CWaitCursor waitCursor;
        std::vector<FoodListLine> lines;
        bComplete = CollectWhileMemoryLasts([&] { collect(lines); });
        // Called after a failure too; show decides by bComplete what to do with a partial result.
        show(std::move(lines), bComplete);
    }
    if (!bComplete)
        MessageBox::ShowMessage(this, LoadQString(IDS_NOT_ENOUGH_MEMORY_TO_DISPLAY));
    else if (nEmptyListMessage && m_pFoodList->count() == 0)
        MessageBox::ShowMessage(this, LoadQString(*nEmptyListMessage));
    m_pFoodList->SelectIndex(0);
    FocusSearchField();
}
