#pragma once

// The lessons of the menus: the ready-made linear, quadratic and
// trigonometric functions with their explanation texts, the help switch, the
// tutorials, the introduction and the point table exercise. They drive the
// main window through its state variables, its controls and its two
// routines clearup and plotfun.

#include <engine/vandrel.h>

namespace lessons {

class Lessons {
public:
    // Registers every handler of this layer.
    explicit Lessons(engine::Vandrel &vandrel);

    engine::Vandrel &vandrel() const { return *m_v; }

    // The help switch.
    void Helpoff_Click();

    // The Axes, Maximum / Minimum and Divisions tutorials (their set-ups
    // are one table in tutorials.cpp).
    void Pointer1_Click();
    void Pointer2_Click();
    void Pointer3_Click();
    void Pointer4_Click();
    void Pointer5_Click();
    void Pointer6_Click();
    void yplus_Click();
    void xplus_Click();

    // The introduction.
    void Intro_Click();

    // The Plotting points tutorial and the point table exercise.
    void Plotting_Click();
    void Command1_Click();
    void clear_Click();
    void plottext_Click();

    // Variables of the point table window; they keep their values while the
    // window is hidden or closed.
    int plotstep = 0;
    double markerx = 0;
    short markery = 0;
    QString xmaxcopy, ymaxcopy;
    QString xbox, ybox; // names of the current pair's boxes

private:
    void installPresets();
    void installHelpSwitch();
    void installTutorials();
    void installIntroduction();
    void installPointTable();

    engine::Vandrel *m_v;
};

} // namespace lessons
