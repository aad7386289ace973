#include <app/system.h>
#include <app/timing.h>
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QApplication>
#include <QIcon>

#ifdef VANDREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

// Fontconfig's own first use loads the configuration and then also reads
// every template file it ships, only for their descriptions, which no font
// match consults (a sixth of the start here). Loading the same
// configuration from the same files first makes the rules, directories and
// fonts the same, and fontconfig then takes it as it is.
void loadFontConfiguration()
{
#ifdef VANDREL_FONTCONFIG
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    bool ready = FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config);
    if (ready) {
        // Without a cache directory fontconfig adds its own: leave it to it.
        FcStrList *cacheDirs = FcConfigGetCacheDirs(config);
        ready = cacheDirs && FcStrListNext(cacheDirs);
        if (cacheDirs)
            FcStrListDone(cacheDirs);
    }
    if (ready)
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    loadFontConfiguration();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vandrel"));
    if (const QIcon icon = view::sharedIcon(QStringLiteral(":/pictures/icon.svg")); !icon.isNull())
        QApplication::setWindowIcon(icon);

    app::System system;
    view::View view(system.desktop, paceFromEnvironment());
    if (view::FormWindow *main = view.window(QStringLiteral("Vandrel")))
        app::installStartTiming(main->canvas(), &application);
    view.show();
    return application.exec();
}
