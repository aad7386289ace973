#include <app/system.h>
#include <app/timing.h>
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace {

// Each refresh while a handler moves a control takes this long, so that the
// longest move of the point table's marker takes about a second and a half.
constexpr double kPaceMs = 0.45;

double paceFromEnvironment()
{
    bool ok = false;
    const double ms = qEnvironmentVariable("VANDREL_PACE").toDouble(&ok);
    return ok && ms >= 0 ? ms : kPaceMs;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vandrel"));
    if (QFile::exists(QStringLiteral(":/pictures/icon.svg")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));

    app::System system;
    view::View view(system.desktop, paceFromEnvironment());
    if (view::FormWindow *main = view.window(QStringLiteral("Vandrel")))
        app::installStartTiming(main->canvas(), &application);
    view.show();
    return application.exec();
}
