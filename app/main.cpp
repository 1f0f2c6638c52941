// Dawnset: create the window with the real port, clock and message boxes, run the loop.
#include <QApplication>

#include <iostream>

#include "core/port_writer.h"
#include "core/wall_clock.h"
#include "ui/dawnsetu1.h"
#include "ui/message_boxes.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.dawnset.Dawnset")); // matches the menu entry
    const std::unique_ptr<dawnset::PortWriter> port = dawnset::OpenSystemPortWriter(888, std::cerr);
    dawnset::SystemClock clock;
    QtMessageBoxes messages;
    TDawnsetf1 Dawnsetf1(*port, clock, QCoreApplication::applicationFilePath(), messages);
    Dawnsetf1.show();
    return app.exec();
}
