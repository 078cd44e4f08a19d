#pragma once
// The offscreen platform with a screen of a chosen size (Qt's own default is 800 x 800):
// a configuration file for QT_QPA_PLATFORM=offscreen:configfile=..., without window
// frames, so a maximised window covers the whole screen.
#include <QTemporaryFile>
#include <memory>

namespace tkz::ui::qt {

// Call before the QApplication exists; keep the file alive as long as the application.
// Nothing (and the platform unchanged) if the file cannot be written.
std::unique_ptr<QTemporaryFile> configureOffscreen(int widthPx, int heightPx);

}  // namespace tkz::ui::qt
