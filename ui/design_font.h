#pragma once
// The design font: the bitmap clone of "MS Sans Serif" from Debian's fonts-wine (outside
// fontconfig's folders, so it is loaded by path), else Liberation Sans at the same size.
#include <QFont>

QFont DesignFont(int pixelSize);
