// Links open in the system's browser. The address is handed over as one argument, never through a shell.
#pragma once

#include "platform/platform.h"

#include <QDesktopServices>

namespace pindle {

class SystemBrowser : public Links {
public:
    void open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

} // namespace pindle
