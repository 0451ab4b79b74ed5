#pragma once

class QTableView;

// A table of rows to pick one from: whole rows selected, one at a time, never edited, in alternating
// colours and without line breaks, the row numbers hidden. Every row is as high as the font's line
// and a little padding, so that none is measured when thousands change at once.
void SetUpPickList(QTableView& table);
