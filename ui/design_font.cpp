/*
 * Builds the window font at a given pixel size from one family, chosen once per process: a font
 * loaded from a fixed file, else a fallback family.
 */
#include "design_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString DesignFamily()
{
    // A static local runs its lambda only on the first call, so the file is registered at most
    // once.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // A failed load gives a negative id, and an empty list leads to the fallback.
        return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first();
    }();
    return family;
}

} // namespace

QFont DesignFont(int pixelSize)
{
    QFont font(DesignFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferBitmap);
    return font;
}
