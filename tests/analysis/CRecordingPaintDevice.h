#pragma once

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRect>
#include <QTextItem>

#include <vector>

// What a painter drew on the pages of a CRecordingPaintDevice, in device pixels.
struct RecordedText
{
    int nPage;
    QString text;
    QPointF baseline; // left end of the baseline
    qreal rWidth;
    qreal rAscent;
    QFont font;

    // Device y grows downwards, so the ascent is subtracted: a baseline at 500 with an ascent of
    // 80 has its top at 420.
    qreal Top() const { return baseline.y() - rAscent; }
    qreal Right() const { return baseline.x() + rWidth; }
};

struct RecordedBar
{
    int nPage;
    QRect rect;
};

struct PaintRecord
{
    int nPage = 0;
    std::vector<RecordedText> texts;
    std::vector<RecordedBar> bars;
    std::vector<RecordedBar> lines;
};

class CRecordingPaintEngine : public QPaintEngine
{
public:
    explicit CRecordingPaintEngine(PaintRecord& record) : QPaintEngine(AllFeatures), m_record(record) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        m_record.texts.push_back(
            {m_record.nPage, item.text(), point, item.width(), item.ascent(), item.font()});
    }
    void drawRects(const QRect* pRects, int nCount) override
    {
        for (int i = 0; i < nCount; ++i)
            m_record.bars.push_back({m_record.nPage, pRects[i]});
    }
    void drawRects(const QRectF* pRects, int nCount) override
    {
        for (int i = 0; i < nCount; ++i)
            m_record.bars.push_back({m_record.nPage, pRects[i].toRect()});
    }
    void drawLines(const QLine* pLines, int nCount) override
    {
        // The end points become the corners of the rectangle. QRect counts both corners, so a
        // level line from x 40 to 1960 is 1921 wide and 1 high.
        for (int i = 0; i < nCount; ++i)
            m_record.lines.push_back({m_record.nPage, QRect(pLines[i].p1(), pLines[i].p2())});
    }
    void drawLines(const QLineF* pLines, int nCount) override
    {
        for (int i = 0; i < nCount; ++i)
            m_record.lines.push_back(
                {m_record.nPage, QRect(pLines[i].p1().toPoint(), pLines[i].p2().toPoint())});
    }

private:
    PaintRecord& m_record;
};

// A paged device with the pages and resolution of a PDF writer that records what is painted on it
// instead of writing a file.
class CRecordingPaintDevice : public QPdfWriter
{
public:
    explicit CRecordingPaintDevice(const QPageSize& pageSize) : QPdfWriter(QString()), m_engine(m_record)
    {
        setPageSize(pageSize);
        // Without margins the paint area is the whole sheet, so recorded coordinates count from
        // the paper's corner.
        setPageMargins({});
    }

    bool newPage() override
    {
        ++m_record.nPage;
        return true;
    }

    const PaintRecord& GetRecord() const { return m_record; }
    int CountPages() const { return m_record.nPage + 1; }

protected:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    PaintRecord m_record;
    mutable CRecordingPaintEngine m_engine;
};

// An image that records what is painted on it instead of drawing it: texts are laid out at the
// resolution of the images the program paints on the screen.
class CRecordingImage : public QImage
{
public:
    explicit CRecordingImage(const QSize& size) : QImage(size, QImage::Format_RGB32), m_engine(m_record) {}

    const PaintRecord& GetRecord() const { return m_record; }

protected:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    PaintRecord m_record;
    mutable CRecordingPaintEngine m_engine;
};
