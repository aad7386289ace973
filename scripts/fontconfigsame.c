/* Prints what fontconfig answers for the requests a Qt program makes of it:
   matches with their rendering settings, fallback orders, the font list and
   the configuration's files. With "own", the configuration is loaded first the
   way the program loads it (src/app/main.cpp). */
#include <fontconfig/fontconfig.h>
#include <stdio.h>
#include <string.h>
/* Prints the best match for one request and then its fallback order. It destroys req at the end,
   so the caller must not use or free the pattern afterwards. */
static void show(FcPattern *req)
{
    /* Matching and sorting both expect a request that has been through these two substitutions,
       the configuration's rules first and then the defaults for whatever is still unset. NULL
       stands for the current configuration throughout. */
    FcConfigSubstitute(NULL, req, FcMatchPattern);
    FcDefaultSubstitute(req);
    FcResult r;
    FcPattern *m = FcFontMatch(NULL, req, &r);
    FcChar8 *s = FcNameUnparse(m);
    printf("%s\n", s);
    FcStrFree(s);
    FcPatternDestroy(m);
    /* FcTrue trims the order: a font that adds no characters to those before it is dropped. */
    FcFontSet *set = FcFontSort(NULL, req, FcTrue, NULL, &r);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *f;
        /* The string belongs to the pattern and is not freed here, unlike the one from
           FcNameUnparse. */
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &f);
        printf(" sort %s\n", f);
    }
    if (set)
        FcFontSetDestroy(set);
    FcPatternDestroy(req);
}
int main(int argc, char **argv)
{
    if (argc > 1 && !strcmp(argv[1], "own")) {
        FcConfig *c = FcConfigCreate();
        if (!FcConfigParseAndLoad(c, NULL, FcTrue) || !FcConfigBuildFonts(c))
            return 2;
        FcStrList *cacheDirs = FcConfigGetCacheDirs(c);
        /* A configuration that names no cache directory ends the run with status 2, as a failed
           load does. */
        if (!cacheDirs || !FcStrListNext(cacheDirs))
            return 2;
        FcStrListDone(cacheDirs);
        if (!FcConfigSetCurrent(c))
            return 2;
        /* The current configuration holds its own reference, so this gives up only the one from
           FcConfigCreate. */
        FcConfigDestroy(c);
    }
    /* Keeps a configuration that is already current and loads the default one otherwise, so it has
       to come after the "own" branch. */
    FcInit();
    const char *fams[] = {"DejaVu Sans",
                          "DejaVu Sans Condensed",
                          "Sans Serif",
                          "sans-serif",
                          "serif",
                          "monospace",
                          "",
                          "DejaVu Serif",
                          "Helvetica",
                          "Arial",
                          0};
    /* Ten families, 61 sizes, two weights and two slants make 2440 requests. The null pointer ends
       the list. */
    for (int f = 0; fams[f]; ++f)
        for (int q = 20; q <= 80; ++q)
            for (int w = 0; w < 2; ++w)
                for (int it = 0; it < 2; ++it) {
                    FcPattern *p = FcPatternCreate();
                    if (fams[f][0])
                        FcPatternAddString(p, FC_FAMILY, (const FcChar8 *)fams[f]);
                    /* q counts quarter points, turned into pixels at 96 dpi: q = 48 is 12 points,
                       which gives 16 pixels. */
                    FcPatternAddDouble(p, FC_PIXEL_SIZE, q / 4.0 * 96 / 72);
                    FcPatternAddInteger(p, FC_WEIGHT, w ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
                    FcPatternAddInteger(p, FC_SLANT, it ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
                    show(p);
                }
    /* The whole list of fonts, as a font database reads it. */
    FcObjectSet *os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                       FC_PIXEL_SIZE, FC_SCALABLE, FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE,
                                       FC_RGBA, FC_LCD_FILTER, FC_EMBOLDEN, FC_CHARSET, FC_LANG,
                                       FC_CAPABILITY, FC_FONTFORMAT, FC_SPACING, FC_FOUNDRY, (char *)0);
    /* A pattern without properties matches every font, and os picks which properties are returned. */
    FcPattern *all = FcPatternCreate();
    FcFontSet *list = FcFontList(NULL, all, os);
    for (int i = 0; i < list->nfont; ++i) {
        FcChar8 *s = FcNameUnparse(list->fonts[i]);
        printf("list %s\n", s);
        FcStrFree(s);
    }
    /* The configuration's own settings. */
    FcStrList *dirs = FcConfigGetFontDirs(NULL);
    FcChar8 *d;
    while ((d = FcStrListNext(dirs)))
        printf("dir %s\n", d);
    FcStrList *cd = FcConfigGetCacheDirs(NULL);
    while ((d = FcStrListNext(cd)))
        printf("cachedir %s\n", d);
    FcStrList *cf = FcConfigGetConfigFiles(NULL);
    while ((d = FcStrListNext(cf)))
        printf("conffile %s\n", d);
    printf("rescan %d\n", FcConfigGetRescanInterval(NULL));
    return 0;
}
