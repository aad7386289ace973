#pragma once

// The tests' one vocabulary: a session on the program as it starts, driven
// by window and control name as the pupil drives it (menu, click, type,
// scroll) and read as the pupil sees it (label, text, shown, caption, the
// pixels of the surface). After every case, no error may have escaped a
// handler.
//
// Session<Program> works on any program with a `desktop` and a `vandrel`:
// EngineSession on the engine alone, for the engine's tests, which link
// only the engine; ProgramSession (programsession.h) on the whole program.

#include <engine/vandrel.h>
#include <forms/desktop.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>

namespace support {

// The engine as the program starts it: the main window loaded and shown.
struct Engine {
    Engine()
    {
        desktop.load("Vandrel");
        desktop.form("Vandrel").show();
    }
    forms::Desktop desktop;
    engine::Vandrel vandrel{desktop};
};

inline void expectNothingEscaped(const forms::Desktop &desktop)
{
    EXPECT_TRUE(desktop.escapedErrors().isEmpty()) << desktop.escapedErrors().join('\n').toStdString();
}

template <class Program> class Session : public ::testing::Test {
protected:
    void TearDown() override { expectNothingEscaped(desktop); }

    forms::Control &ctl(const char *window, const char *name, int index = -1)
    {
        return desktop.form(window).control(QString::fromLatin1(name), index);
    }
    QString text(const char *window, const char *name, int index = -1)
    {
        return ctl(window, name, index).text();
    }
    QString label(const char *name, int index = -1) { return text("Vandrel", name, index); }
    bool shown(const char *window, const char *name, int index = -1)
    {
        return ctl(window, name, index).isVisible();
    }
    bool windowShown(const char *window)
    {
        const forms::Form *f = desktop.existing(QString::fromLatin1(window));
        return f && f->isVisible();
    }
    QString caption() { return desktop.form("Vandrel").caption(); }

    bool click(const char *window, const char *name, int index = -1)
    {
        return desktop.click(QString::fromLatin1(window), QString::fromLatin1(name), index);
    }
    bool type(const char *window, const char *name, const char *typed)
    {
        return desktop.type(QString::fromLatin1(window), QString::fromLatin1(name), QString::fromUtf8(typed));
    }
    bool menu(const char *item) { return desktop.menu(QString::fromLatin1(item)); }
    bool scroll(int value) { return desktop.scroll("Vandrel", "HScroll1", value); }

    forms::Surface &surface() { return *desktop.form("Vandrel").surface(); }
    QImage screen() { return surface().screen().copy(); }

    // Pixels of one colour on the whole screen.
    int pixelsOf(QRgb colour)
    {
        const QImage &image = surface().screen();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                n += (row[x] | 0xff000000) == (colour | 0xff000000);
        }
        return n;
    }

    // The square of pixels within `reach` pixels of a point given in twips.
    static QRect around(double xTwips, double yTwips, int reach)
    {
        const int x = int(std::floor(xTwips / 15)), y = int(std::floor(yTwips / 15));
        return QRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1);
    }
    int pixelsOf(QRgb colour, const QRect &area)
    {
        const QImage part = surface().screen().copy(area);
        int n = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                n += (part.pixel(x, y) | 0xff000000) == (colour | 0xff000000);
        return n;
    }
    // Whether a curve of that colour passes within a pixel of the point.
    bool curveAt(double xTwips, double yTwips, QRgb colour)
    {
        return pixelsOf(colour, around(xTwips, yTwips, 1)) > 0;
    }

    Program system;
    forms::Desktop &desktop = system.desktop;
    engine::Vandrel &vandrel = system.vandrel;
};

using EngineSession = Session<Engine>;

} // namespace support
