// tally-report: prints the meals, entries and totals of day files, or a summary of many days,
// as text, JSON or CSV, or the tracked nutrients of days.
#include "DayReport.h"
#include "DiaryReport.h"
#include "ReportNutrients.h"
#include "SummaryReport.h"
#ifdef TALLY_REPORT_PDF
#include "PdfReport.h"
#endif

#include "common/FileSizeLimit.h"
#include "diary/DiarySummary.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "shared/DiaryCommandLine.h"
#include "strings/ProgramVersion.h"

#include <filesystem>
#include <iostream>
#include <optional>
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
    out << DIARY_USAGE;
}

// The days of the diary's dates that have a file.
std::vector<std::string> ListLoggedDays(const CDiary& diary, const std::vector<DiaryDate>& dates)
{
    std::vector<std::string> paths;
    // Keeps the order of the dates and drops those without a file, so the reports that work on
    // paths never see a date that was not logged.
    for (const DiaryDate date : dates)
        if (diary.HasDay(date))
            paths.push_back(diary.PathFor(date));
    return paths;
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
    DiaryReportOptions diaryOptions;
#ifdef TALLY_REPORT_PDF
    PdfReportOptions pdf;
#endif
    // The helpers for options with values get i by reference and move it past the value, which
    // would otherwise be taken for a day file. They have to come before the test for a leading
    // "-", which rejects whatever is left.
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
        else if (TakeDiaryReportOption(argc, argv, i, diaryOptions))
            continue;
        else if (argument == "--version")
        {
            // Answers as soon as the argument is met, without the checks below; an unknown option
            // further left has already ended the program with status 2.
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
            // A file whose name starts with "-" also lands here and has to be given as "./-name".
            PrintUsage(std::cerr);
            return 2;
        }
        else
            paths.emplace_back(argument);
    }
    if (const std::string problem = DescribeUnusableDiaryOptions(diaryOptions); !problem.empty())
    {
        std::cerr << "tally-report: " << problem << '\n';
        PrintUsage(std::cerr);
        return 2;
    }
    // Exactly one source of days is allowed. With neither files nor a diary the first test is true
    // == true, with both it is false == false, and each leads to the usage; files alone give false
    // == true and pass.
    if (paths.empty() == !diaryOptions.bRequested || (bJson && bCsv) ||
        (bNutrients && (bJson || bCsv || bSummary)))
    {
        PrintUsage(std::cerr);
        return 2;
    }
    std::optional<CDiary> diary;
    std::vector<DiaryDate> dates;
    if (diaryOptions.bRequested)
    {
        diary = OpenCommandLineDiary(diaryOptions.folder);
        // With the error code, is_directory returns false on a failure instead of throwing. The
        // options themselves were fine, so the status is 1 and not 2.
        if (std::error_code error; !std::filesystem::is_directory(diary->GetFolder(), error))
        {
            std::cerr << "tally-report: there is no diary folder " << diary->GetFolder().string() << '\n';
            return 1;
        }
        dates = ListReportDates(diaryOptions, *diary);
        // From here on a diary looks like a list of files to most reports; the dates are kept as
        // well, because the summary also names those not logged.
        paths = ListLoggedDays(*diary, dates);
    }

    // The reports below look up foods, so the personal foods are opened ahead of all of them.
    OpenPersonalFoodDatabase();
#ifdef TALLY_REPORT_PDF
    // Checked apart from the other combinations because pdf exists only in builds with
    // TALLY_REPORT_PDF.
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
    {
        // --json together with --csv was rejected above, so the order of these tests does not
        // matter.
        const ReportFormat format = bJson  ? ReportFormat::Json
                                    : bCsv ? ReportFormat::Csv
                                           : ReportFormat::Text;
        // A diary is summarised by its dates and not by paths, which would lose the dates without
        // a file.
        if (diary)
            return PrintDaySummary(std::cout, std::cerr, format,
                                   [&](const SummaryIntake& intake, const CFoodNutrients* pTracked)
                                   { return SummariseDiaryDates(*diary, dates, intake, pTracked); });
        return PrintDaySummary(std::cout, std::cerr, paths, format);
    }
    // Without --summary, --csv lists the single food entries; text and JSON both go to PrintDays.
    if (bCsv)
        return PrintEntriesCsv(std::cout, std::cerr, paths);
    return PrintDays(std::cout, std::cerr, paths, bJson);
}
