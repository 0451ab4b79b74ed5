/*
 * Switches the browser to searching by name and fills the food list with the hits. SearchFoods
 * looks through the name index, while FilterFoodList narrows the lines already shown; both hand
 * their collecting and showing steps to ListSearchResult, which deals with the wait cursor,
 * messages, selection and focus. No flag stores the mode: the search field being hidden or not is
 * the mode.
 */
#include "view/qt/CFoodBrowser.h"

#include "fooddb/CFoodNameIndex.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/FoodTable.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"

#include <QComboBox>
#include <QLineEdit>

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
    // Only a failed allocation is turned into false; other exceptions pass through to the caller.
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

void CFoodBrowser::ShowSearchMode()
{
    const Controls& c = m_controls;
    c.pGroupList->hide();
    c.pNormalOrderButton->hide();
    c.pReverseOrderButton->hide();
    c.pSearchField->show();
    c.pGlobalSearchButton->show();
    c.pLocalSearchButton->show();
    // The prompt goes in before FocusSearchField selects the text, so the first key typed replaces
    // it. The food list is left alone, which lets a filter work on what was being browsed.
    c.pSearchField->setText(LoadQString(IDS_SEARCH_PROMPT));
    FocusSearchField();
}

void CFoodBrowser::GoToSearchField()
{
    // Entering the mode again would overwrite the typed text with the prompt, so here it is only
    // selected.
    if (IsInSearchMode())
        FocusSearchField();
    else
        ShowSearchMode();
}

bool CFoodBrowser::IsInSearchMode() const
{
    // isHidden tells of the field's own state; isVisible would also be false while the window
    // itself is not shown.
    return !m_controls.pSearchField->isHidden();
}

void CFoodBrowser::FocusSearchField()
{
    m_controls.pSearchField->selectAll();
    m_controls.pSearchField->setFocus();
}

void CFoodBrowser::SearchFoods()
{
    const std::optional<FoodSearchPattern> pattern = ReadSearchPattern(*m_controls.pSearchField);
    if (!pattern)
        return;
    // The lambdas may capture locals by reference because ListSearchResult runs them before it
    // returns.
    ListSearchResult(
        [&pattern](std::vector<FoodListLine>& lines)
        {
            const auto addHit = [&lines](FoodId id) { lines.push_back({id, std::nullopt}); };
            GetFoodNameIndex().Search(*pattern, addHit);
        },
        // The hits gathered before memory ran out are listed too.
        [this](std::vector<FoodListLine> lines, bool) { m_controls.pFoodList->SetLines(std::move(lines)); },
        IDS_NO_ENTRY_FOUND);
    // Hits come in the order of the search, so an earlier sort no longer describes the list.
    SetSortIndicator(false);
}

void CFoodBrowser::FilterFoodList()
{
    // A reference to the list's own lines, not a copy. The matches go into a separate vector, and
    // the sizes are compared before SetLines replaces the lines.
    const std::vector<FoodListLine>& shown = m_controls.pFoodList->GetLines();
    if (shown.empty())
        return;
    const std::optional<FoodSearchPattern> pattern = ReadSearchPattern(*m_controls.pSearchField);
    if (!pattern)
        return;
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
            // With 40 lines shown, 12 matches refill the list and 40 matches leave it alone. The
            // lines keep their order, so the sort marks are not touched.
            if (bComplete && kept.size() != shown.size())
                m_controls.pFoodList->SetLines(std::move(kept));
        },
        std::nullopt);
}

void CFoodBrowser::ListSearchResult(const std::function<void(std::vector<FoodListLine>&)>& collect,
                                    const std::function<void(std::vector<FoodListLine>, bool)>& show,
                                    std::optional<int> nEmptyListMessage)
{
    // Declared outside the block because the messages need it after the wait cursor has gone.
    // Running out of memory is reported in preference to an empty list, which may be its result.
    bool bComplete = false;
    {
        const CWaitCursor waitCursor;
        std::vector<FoodListLine> lines;
        bComplete = CollectWhileMemoryLasts([&] { collect(lines); });
        show(std::move(lines), bComplete);
    }
    if (!bComplete)
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_NOT_ENOUGH_MEMORY_TO_DISPLAY));
    else if (nEmptyListMessage && m_controls.pFoodList->count() == 0)
        MessageBox::ShowMessage(&m_window, LoadQString(*nEmptyListMessage));
    m_controls.pFoodList->SelectIndex(0);
    FocusSearchField();
}
