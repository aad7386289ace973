#pragma once

// The session vocabulary (session.h) on the whole program and its Qt view,
// on the offscreen platform: the widgets that show a window or a control.

#include "programsession.h"

#include <view/formwindow.h>
#include <view/view.h>

#include <memory>

namespace support {

class ViewSession : public ProgramSession {
protected:
    // The view of the windows that exist by now; it is not shown.
    void makeView() { view = std::make_unique<view::View>(desktop); }

    view::FormWindow *win(const char *form) { return view->window(QString::fromLatin1(form)); }
    QWidget *widget(const char *form, const char *control, int index = -1)
    {
        view::FormWindow *w = win(form);
        return w ? w->widget(QString::fromLatin1(control), index) : nullptr;
    }

    std::unique_ptr<view::View> view;
};

} // namespace support
