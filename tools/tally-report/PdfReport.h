#pragma once

#include <ostream>
#include <string>
#include <vector>

// What --pdf and --paper ask for.
struct PdfReportOptions
{
    bool bRequested = false; // --pdf was given
    bool bValueMissing = false;
    std::string outputPath;
    std::string paper = "a4";
};

// Takes "--pdf OUT.pdf" or "--paper a4|letter" at argument i, moving i past its value; false when
// the argument is neither.
bool TakePdfOption(int argc, char* argv[], int& i, PdfReportOptions& options);

// The usage line of the PDF output.
inline constexpr char PDF_USAGE[] = "       tally-report --pdf OUT.pdf [--paper a4 | letter] FILE.dmy\n";

// Prints the nutritional analysis of the one day file into the PDF file as the program prints it,
// with the settings' nutrient selection, fat warning level and printer font. A day file that cannot
// be read is reported on err and no PDF is written. Returns the exit status: 2 for wrong options,
// 1 when the day or the PDF file failed, else 0.
int PrintDayPdf(const PdfReportOptions& options, const std::vector<std::string>& paths, std::ostream& err);
