/*
 * Runs pdftotext on a PDF and turns its listing into page sizes and word boxes that can be
 * searched by exact text. ReadPdfText walks the output once, so a page's size is stored before the
 * words on it.
 */
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <vector>

// The words of a PDF file with their boxes in points from the page's top-left, as pdftotext
// (poppler-utils) finds them.
struct PdfWord
{
    // Zero-based index into PdfText::pages.
    int nPage;
    QString text;
    QRectF box;
};

struct PdfText
{
    std::vector<QSizeF> pages;
    std::vector<PdfWord> words;

    std::vector<PdfWord> Find(const QString& text) const
    {
        std::vector<PdfWord> found;
        for (const PdfWord& word : words)
            if (word.text == text)
                found.push_back(word);
        return found;
    }
};

inline PdfText ReadPdfText(const QString& pdfPath)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox-layout", pdfPath, "-"});
    pdftotext.waitForFinished();
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());

    // Groups 1 and 2 are a page's size, 3 to 6 a word's corners, 7 its text.
    static const QRegularExpression element(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    PdfText text;
    for (const QRegularExpressionMatch& match : element.globalMatch(xhtml))
    {
        // Group 1 is empty when the match is a word.
        if (match.capturedLength(1) > 0)
        {
            text.pages.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
            continue;
        }
        QString word = match.captured(7);
        word.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        // The ampersand comes last, so that "&amp;lt;" becomes "&lt;" and not "<".
        word.replace("&amp;", "&");
        // A word belongs to the page stored last.
        text.words.push_back({static_cast<int>(text.pages.size()) - 1, word,
                              QRectF(QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()),
                                     QPointF(match.captured(5).toDouble(), match.captured(6).toDouble()))});
    }
    return text;
}
