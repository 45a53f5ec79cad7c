/*
 * Passes information texts to one replaceable handler, or to the Qt log when none is set.
 */
#include "geometry/objects/informationbox.h"

#include <QDebug>

#include <utility>

namespace Vreo {
namespace Geometry {

namespace {

InformationHandler& Handler()
{
    // Built on first use, so it exists however early a handler is installed.
    static InformationHandler handler;
    return handler;
}

} // namespace

void SetInformationHandler(InformationHandler handler)
{
    Handler() = std::move(handler);
}

void ShowInformation(const QString& title, const QString& text)
{
    if (Handler()) {
        Handler()(title, text);
        return;
    }
    qInfo().noquote() << title << ":" << text;
}

} // namespace Geometry
} // namespace Vreo
