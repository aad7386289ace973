/*
 * Collects segments drawn with the same pen and writes the pixels they cover in one pass. line()
 * scales a segment to device pixels and marks its blocks in a bit mask borrowed from the surface;
 * finish() turns the mask into pixels. A change of pen or persistence, a flush() or the end of the
 * batch writes what is pending, and until then the surface's images lack those pixels. The
 * inverting modes bypass the mask and draw at once.
 */
#include "surface.h"

#include "raster.h"

#include <bit>
#include <climits>
#include <vector>

namespace forms {

using namespace raster;

// The segments of a run all write one value to the same layers, so a bit per pixel is enough and
// their order does not matter. The pointers lead into the surface, which must outlive the run.
struct LineBatch::Run {
    // The surface's pen and persistence as the run's segments were given.
    QRgb colour = 0;
    RasterMode mode = RasterMode::CopyPen;
    int lineWidth = 0;
    LineStyle style = LineStyle::Solid;
    bool persistence = false;
    bool active = false;
    Pen pen{0, RasterMode::CopyPen};
    QRgb value = 0;
    // The layers drawn on, and the pixels the run covers so far: a bit per
    // pixel, column by column, kept by the surface so that its buffer is
    // reused; all bits are clear outside a run.
    int layers = 0;
    QImage *images[2] = {};
    qsizetype stride = 0;
    int width = 0, height = 0;
    quint64 *mask = nullptr;
    int words = 0; // per column
    int firstColumn = INT_MAX, lastColumn = INT_MIN;

    // The dash pattern as words: bit i of pattern[r] is on where
    // (r + i) mod period < on.
    std::vector<quint64> pattern;
    int period = 0;

    // One word for each phase lets add() mark up to 64 rows at once. With 3 on and 2 off,
    // pattern[0] has bits 0 to 2 and 5 to 7 set, and so on.
    void setPattern()
    {
        period = pen.on + pen.off;
        pattern.assign(pen.on > 0 ? period : 0, 0);
        for (int r = 0; r < int(pattern.size()); ++r)
            for (int i = 0; i < 64; ++i)
                if ((r + i) % period < pen.on)
                    pattern[r] |= quint64(1) << i;
    }

    // The corners are inclusive and may lie outside the image. A negative shift fills the block
    // solid; otherwise row y is marked where (y - shift) mod period < on.
    void add(int x0, int x1, int y0, int y1, int shift)
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        y0 = std::max(y0, 0);
        y1 = std::min(y1, height - 1);
        if (x0 > x1 || y0 > y1)
            return;
        firstColumn = std::min(firstColumn, x0);
        lastColumn = std::max(lastColumn, x1);
        const int w0 = y0 >> 6, w1 = y1 >> 6;
        // For rows 70 to 72 both words are 1; head drops bits 0 to 5 and tail keeps bits 0 to 8,
        // which leaves bits 6 to 8.
        const quint64 head = ~quint64(0) << (y0 & 63);
        const quint64 tail = ~quint64(0) >> (63 - (y1 & 63));
        if (shift >= 0) {
            // The phase of the word's first row, lifted above zero because a C++ remainder can be
            // negative: shift 3 and period 5 give -3, then 2 for word 0. The next word starts at 2
            // + 4 - 5 = 1, which is 61 mod 5.
            const int first = int(((qsizetype(w0) * 64 - shift) % period + period) % period);
            const int advance = 64 % period;
            for (int x = x0; x <= x1; ++x) {
                quint64 *column = mask + qsizetype(x) * words;
                int r = first;
                for (int w = w0; w <= w1; ++w) {
                    quint64 bits = pattern[r];
                    if (w == w0)
                        bits &= head;
                    if (w == w1)
                        bits &= tail;
                    column[w] |= bits;
                    r += advance;
                    if (r >= period)
                        r -= period;
                }
            }
            return;
        }
        for (int x = x0; x <= x1; ++x) {
            quint64 *column = mask + qsizetype(x) * words;
            if (w0 == w1) {
                column[w0] |= head & tail;
                continue;
            }
            column[w0] |= head;
            for (int w = w0 + 1; w < w1; ++w)
                column[w] = ~quint64(0);
            column[w1] |= tail;
        }
    }

    // Each covered pixel once, by runs of rows; clears the bits again.
    void finish()
    {
        // Taken now, so that a layer shared since the run began is copied
        // before it is written, as any drawing would.
        uchar *bits[2] = {};
        for (int i = 0; i < layers; ++i)
            bits[i] = images[i]->bits();
        for (int x = firstColumn; x <= lastColumn; ++x) {
            quint64 *column = mask + qsizetype(x) * words;
            for (int w = 0; w < words; ++w) {
                quint64 m = column[w];
                // Cleared while reading, since the next run reuses the buffer without wiping it.
                column[w] = 0;
                while (m) {
                    const int start = std::countr_zero(m);
                    const int length = std::countr_one(m >> start);
                    // Shifting a 64-bit value by 64 is undefined, so a stretch that reaches bit 63
                    // ends the word directly.
                    m = length + start >= 64 ? 0 : m & (~quint64(0) << (start + length));
                    const int y0 = w * 64 + start;
                    for (int i = 0; i < layers; ++i)
                        for (int y = y0; y < y0 + length; ++y)
                            reinterpret_cast<QRgb *>(bits[i] + y * stride)[x] = value;
                }
            }
        }
        firstColumn = INT_MAX;
        lastColumn = INT_MIN;
        active = false;
    }
};

LineBatch::LineBatch(Surface &surface) : m_surface(surface), m_run(std::make_unique<Run>()) {}

LineBatch::~LineBatch()
{
    flush();
}

void LineBatch::flush()
{
    if (m_run->active)
        m_run->finish();
}

void LineBatch::line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour)
{
    for (double v : {x1, y1, x2, y2})
        checkCoordinate(v);
    Surface &s = m_surface;
    Run &run = *m_run;
    const QRgb penColour = colour.value_or(s.m_foreground) | opaque;
    if (!run.active || run.colour != penColour || run.mode != s.m_rasterMode ||
        run.lineWidth != s.m_lineWidth || run.style != s.m_lineStyle || run.persistence != s.m_persistence) {
        flush();
        run.colour = penColour;
        run.mode = s.m_rasterMode;
        run.lineWidth = s.m_lineWidth;
        run.style = s.m_lineStyle;
        run.persistence = s.m_persistence;
        run.pen = devicePen(penColour, run.mode, run.lineWidth, run.style, s.m_scale);
        run.value = run.mode == RasterMode::Black ? black : run.pen.colour;
        run.setPattern();
        run.layers = 0;
        if (run.persistence)
            run.images[run.layers++] = &s.m_persistent;
        run.images[run.layers++] = &s.m_screen;
        // finish() uses this one stride for both layers, so they must match in width and 32-bit
        // format.
        run.stride = s.m_screen.bytesPerLine();
        run.width = s.m_screen.width();
        run.height = s.m_screen.height();
        run.words = (run.height + 63) / 64;
        const size_t maskWords = size_t(run.width) * size_t(run.words);
        if (s.m_batchMask.size() < maskWords)
            s.m_batchMask.resize(maskWords);
        run.mask = s.m_batchMask.data();
        run.active = true;
    }
    ++s.m_generation;
    const double f = s.m_scale / twipsPerPixel;
    x1 *= f;
    y1 *= f;
    x2 *= f;
    y2 *= f;
    const Pen &pen = run.pen;
    // The change of mode has already flushed any covering run, so the inversion acts on its
    // finished pixels.
    if (run.mode == RasterMode::XorPen || run.mode == RasterMode::NotXorPen) {
        // Not idempotent: every segment as it comes.
        if (run.persistence)
            drawSegment(s.m_persistent, x1, y1, x2, y2, pen);
        drawSegment(s.m_screen, x1, y1, x2, y2, pen);
        return;
    }
    // Starts at zero for each segment, so dashes do not continue from one segment into the next.
    long long phase = 0;
    if (!clipToImage(x1, y1, x2, y2, run.width, run.height, pen, phase))
        return;
    segmentBlocks(x1, y1, x2, y2, pen, phase,
                  [&run](int x0, int x1, int y0, int y1, int shift) { run.add(x0, x1, y0, y1, shift); });
}

} // namespace forms
