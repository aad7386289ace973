#pragma once

// The Qt Widgets view of the desktop: one window per form, one widget per
// control, the menu bar and the canvas of the drawing surface. It holds none
// of the program's state and knows none of its windows: it mirrors the forms
// layer, whose design rows say everything shown (names a screen reader
// reads included), and hands the pupil's clicks, double-clicks, typing,
// scrolling, menu choices and window closes back to the desktop by window
// and control name. Of its own it keeps only what the screen told it (the
// frame sizes of the window manager).

#include <forms/desktop.h>

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QString>
#include <map>

namespace view {

class FormWindow;

class View : public QObject, public forms::DesktopObserver {
    Q_OBJECT
public:
    // paceMs: how long each mid-handler display refresh takes at least, in
    // milliseconds, so that a control moved step by step is seen to travel;
    // 0 for no pace.
    explicit View(forms::Desktop &desktop, double paceMs = 0, QObject *parent = nullptr);
    ~View() override;

    forms::Desktop &desktop() const { return *m_desktop; }
    double pace() const { return m_pace; }
    void setPace(double ms) { m_pace = ms > 0 ? ms : 0; }

    // Shows the windows of the shown forms; until then every window is
    // hidden.
    void show();
    // The window of a form that exists, or nullptr.
    FormWindow *window(const QString &form) const;

    void formCreated(forms::Form &form) override;
    void formDiscarded(forms::Form &form) override;
    void formChanged(forms::Form &form) override;
    void controlChanged(forms::Control &control, forms::Change what) override;
    void menuChanged(forms::MenuItem &item) override;
    void eventHandled() override;

private:
    void refresh();
    FormWindow *mainWindow() const;

    forms::Desktop *m_desktop;
    double m_pace;
    bool m_shown = false;
    std::map<QString, FormWindow *> m_windows;
    // Frame sizes the window manager gave the last window of each sort.
    QMargins m_mainFrame, m_sideFrame;
    QElapsedTimer m_sincePaint;
};

} // namespace view
