/*
 * Turns the names in the settings into https addresses and hands each one to the browser.
 */
#include "shell/outbound_links.h"

#include <QUrlQuery>

namespace pindle {
namespace {

QUrl address(const QString& host, const QString& path, const QUrlQuery& query)
{
    QUrl url;
    url.setScheme("https");
    url.setHost(host);
    url.setPath(path);
    url.setQuery(query);
    return url;
}

} // namespace

void OutboundLinks::decorefun()
{
    browser_.open(address(settings_.storeHost, "/store/apps/developer", {{"id", settings_.developer}}));
}

void OutboundLinks::walkFun(int level)
{
    // With the default settings, level 9 asks for v=pindle-9 and t=4s. The other levels have an
    // empty start, so their address carries no t at all.
    QUrlQuery query{{"v", settings_.walkthroughs[level]}};
    if (const QString& start = settings_.walkthroughStarts[level]; !start.isEmpty())
        query.addQueryItem("t", start);
    browser_.open(address(settings_.videoHost, "/watch", query));
}

void OutboundLinks::openStorePage(const QString& game)
{
    // The default prefix turns minnowmill into com.example.minnowmill.
    browser_.open(address(settings_.storeHost, "/store/apps/details", {{"id", settings_.gamePrefix + game}}));
}

} // namespace pindle
