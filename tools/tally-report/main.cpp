// tally-report: prints the meals, entries and totals of day files, or a summary of many days,
// as text, JSON or CSV, or the tracked nutrients of days.
#include "DayReport.h"
#include "ReportNutrients.h"
#include "SummaryReport.h"
#ifdef TALLY_REPORT_PDF
#include "PdfReport.h"
#endif

#include "common/FileSizeLimit.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "strings/ProgramVersion.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace
{
constexpr std::string_view kUsage = "usage: tally-report [--summary] [--json | --csv] FILE.dmy...\n"
                                    "       tally-report --nutrients FILE.dmy...\n"
                                    "       tally-report --version\n";

void PrintUsage(std::ostream& out)
{
    out << kUsage;
#ifdef TALLY_REPORT_PDF
    out << PDF_USAGE;
#endif
}
} // namespace

int main(int argc, char* argv[])
{
    IgnoreFileSizeLimitSignal();
    bool bJson = false;
    bool bCsv = false;
    bool bSummary = false;
    bool bNutrients = false;
    std::vector<std::string> paths;
#ifdef TALLY_REPORT_PDF
    PdfReportOptions pdf;
#endif
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--json")
            bJson = true;
        else if (argument == "--csv")
            bCsv = true;
        else if (argument == "--summary")
            bSummary = true;
        else if (argument == "--nutrients")
            bNutrients = true;
#ifdef TALLY_REPORT_PDF
        else if (TakePdfOption(argc, argv, i, pdf))
            continue;
#endif
        else if (argument == "--version")
        {
            std::cout << FormatVersionLine("tally-report") << '\n';
            return 0;
        }
        else if (argument == "--help" || argument == "-h")
        {
            PrintUsage(std::cout);
            return 0;
        }
        else if (argument.starts_with("-"))
        {
            PrintUsage(std::cerr);
            return 2;
        }
        else
            paths.emplace_back(argument);
    }
    if (paths.empty() || (bJson && bCsv) || (bNutrients && (bJson || bCsv || bSummary)))
    {
        PrintUsage(std::cerr);
        return 2;
    }

    OpenPersonalFoodDatabase();
#ifdef TALLY_REPORT_PDF
    if (pdf.bRequested && (bJson || bCsv || bSummary || bNutrients))
    {
        PrintUsage(std::cerr);
        return 2;
    }
    if (pdf.bRequested)
        return PrintDayPdf(pdf, paths, std::cerr);
#endif
    if (bNutrients)
        return PrintDayNutrients(std::cout, std::cerr, paths);
    if (bSummary)
        return PrintDaySummary(std::cout, std::cerr, paths,
                               bJson  ? ReportFormat::Json
                               : bCsv ? ReportFormat::Csv
                                      : ReportFormat::Text);
    if (bCsv)
        return PrintEntriesCsv(std::cout, std::cerr, paths);
    return PrintDays(std::cout, std::cerr, paths, bJson);
}
