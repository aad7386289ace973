/*
 * Runs the point table exercise: one click on Command1 carries the marker along to the x value of
 * a pair, the next one up or down to its y value, where a cross is drawn. plotstep counts the
 * clicks and so picks the box to read, while markerx carries the x position from an odd click to
 * the even click after it. The axis maxima are read anew at each click and turn values into twips
 * around the centre at 3190, 2950. A value that cannot be read or does not fit ends the click, and
 * the count starts over at the first pair.
 */
#include "lessons.h"
#include "tickmarks.h"

#include <cmath>

using namespace forms;

namespace lessons {

namespace {

constexpr const char *kOffscreen = "Offscreen rescale and repeat ";
constexpr const char *kCannotPlot = "We can't plot this value check the scale max and min are big enough";
constexpr QRgb kCrossColour = qRgb(10, 0, 0);

// The marker's rest place at the origin.
constexpr int kRestLeft = 3180;
// Both rest coordinates lie 10 twips short of the graph's centre at 3190, 2950, which is why the x
// journey below ends at markerx - 10.
constexpr int kRestTop = 2940;
constexpr int kMarkerSize = 135;

// Off the window the marker cannot be seen, so a long journey there brings
// the display up to date only every so many twips; on the window every
// position is shown.
constexpr int kUnseenStride = 256;

bool markerOnWindow(const Form &main, int left, int top)
{
    return left + kMarkerSize > 0 && left < main.width() && top + kMarkerSize > 0 && top < main.height();
}

} // namespace

void Lessons::installPointTable()
{
    Desktop &d = m_v->desktop();
    d.onMenu("Plotting", [this] { Plotting_Click(); });
    d.on("Databox", "Command1", Event::Click, [this] { Command1_Click(); });
    d.on("Databox", "clear", Event::Click, [this] { clear_Click(); });
    d.on("Vandrel", "plottext", Event::Click, [this] { plottext_Click(); });
}

void Lessons::Plotting_Click()
{
    engine::Vandrel &v = *m_v;
    v.clearup();
    v.setYMax("100");
    v.ctl("ymin").setText(QStringLiteral("-100"));
    v.window("Linear").hide();
    v.ctl("Shape1").show();
    v.ctl("plottext").show();
    v.ctl("y").show();
    v.ctl("x").show();
    v.window("Databox").show();
    v.surface().clear();
    v.showGraphControls();
    v.setShown({"yneg", "Maxmintext", "maxmintext2"}, false);
    drawPersistentTickMarks(v);
}

void Lessons::Command1_Click()
{
    engine::Vandrel &v = *m_v;
    Form &table = v.window("Databox");
    Control &hand = table.control(QStringLiteral("Indicator"));
    Control &marker = v.ctl("Shape1");
    Control &message = v.ctl("plottext");
    Desktop &desktop = v.desktop();

    hand.hide();
    message.show();
    xmaxcopy = v.ctl("scalebuttons", "Textx").text();
    ymaxcopy = v.ctl("scalebuttons", "Texty").text();

    try {
        // Twips per unit: half the graph is 2640 twips, so a maximum of 10 gives 264, the spacing
        // of the tick marks.
        const double ratiox = forms::finite(2640 / readNumber(xmaxcopy));
        const double ratioy = forms::finite(2640 / readNumber(ymaxcopy));

        ++plotstep;
        const int n = plotstep;
        // Odd counts take an x and even ones a y: clicks 1 and 2 read x1 and y1, clicks 19 and 20
        // read x10 and y10.
        if (n % 2 == 1) {
            const int k = (n + 1) / 2;
            const QString boxName = QStringLiteral("x%1").arg(k);
            Control &box = table.control(boxName);
            const double x = 3190 + readNumber(box.text()) * ratiox;
            // The journey is one twip per step: beyond the 16-bit range it
            // would take too long, so such a point is refused like a y.
            toInt16(x);
            // Stored only once the range check has passed, so a refused x leaves markerx as it
            // was.
            markerx = x;
            xbox = boxName;
            hand.move(box.left() + 600, box.top() + 45);
            hand.show();
            if (markerx > 5880 || markerx < 1)
                message.setText(QString::fromLatin1(kOffscreen));

            const int dir = markerx < 3190 ? -1 : 1;
            // p is whole but end may have a fraction, so the loop tests for passing end, not for
            // equality. A value of 5 at a maximum of 10 gives markerx 4510 and a last p of 4500.
            const double end = markerx - 10;
            for (int p = kRestLeft, step = 0; dir > 0 ? p <= end : p >= end; p += dir, ++step) {
                marker.setLeft(p);
                marker.setTop(kRestTop);
                if (step % kUnseenStride == 0 || markerOnWindow(v.form(), p, kRestTop) ||
                    (dir > 0 ? p + 1 > end : p - 1 < end))
                    desktop.refresh();
            }
            message.setText(QStringLiteral("We go along to   ") + box.text() + QStringLiteral(" (x value)"));
        } else {
            const int k = n / 2;
            const QString boxName = QStringLiteral("y%1").arg(k);
            Control &box = table.control(boxName);
            markery = toInt16(2950 - readNumber(box.text()) * ratioy);
            ybox = boxName;
            hand.move(box.left() + 600, box.top() + 45);
            hand.show();
            if (markery > 5880 || markery < 1)
                message.setText(QString::fromLatin1(kOffscreen));

            // Twips grow downwards, so a positive y lies above 2950: 5 at a maximum of 10 gives
            // 1630 and a climb. At exactly 2950 the loop shows one step and breaks before dir
            // matters.
            const int dir = markery > 2950 ? 1 : -1;
            const int left = static_cast<int>(std::lround(markerx));
            for (int p = 2950, step = 0;; p += dir, ++step) {
                marker.setLeft(left);
                marker.setLeft(left);
                marker.setTop(p);
                marker.setTop(p);
                if (step % kUnseenStride == 0 || markerOnWindow(v.form(), left, p) || p == markery)
                    desktop.refresh();
                if (p == markery)
                    break;
            }
            message.setText(QStringLiteral("Then up or down to   ") + box.text() +
                            QStringLiteral("  (y value)"));
        }

        Value i, j;
        drawTickMarks(v, i, j);

        if (n % 2 == 0) {
            marker.move(kRestLeft, kRestTop);
            // The cross's rows are 16-bit like markery: a point whose cross
            // would reach past 32767 twips is refused, not drawn.
            const short y97 = toInt16(markery + 97.0);
            // All four rows are converted before the first line is drawn, so a refusal cannot
            // leave half a cross.
            const short y30 = toInt16(markery + 30.0);
            const short y90 = toInt16(markery + 90.0);
            const short y20 = toInt16(markery + 20.0);
            v.surface().line(markerx + 10, y30, markerx + 77, y97, kCrossColour);
            v.surface().line(markerx + 10, y90, markerx + 77, y20);
        }
        if (n == 20)
            plotstep = 0;
    } catch (const Error &) {
        // Whichever step failed, the next click begins again with x1; crosses already drawn are
        // not cleared here.
        message.setText(QString::fromLatin1(kCannotPlot));
        plotstep = 0;
    }
}

void Lessons::clear_Click()
{
    engine::Vandrel &v = *m_v;
    v.ctl("Databox", "Indicator").hide();
    v.surface().clear();
    Value i, j;
    drawTickMarks(v, i, j);
    plotstep = 0;
}

void Lessons::plottext_Click()
{
    m_v->ctl("plottext").hide();
}

} // namespace lessons
