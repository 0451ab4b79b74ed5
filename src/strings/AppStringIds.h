#pragma once

// Ids of the string table's texts that several parts of the program show.
inline constexpr int IDS_PROGRAM_TITLE = 2;
inline constexpr int IDS_PRODUCT_LINE = 400;
