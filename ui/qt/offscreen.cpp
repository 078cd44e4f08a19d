/*
 * Sets up Qt's offscreen platform with one screen of the given pixel size, at 96 dpi and a pixel
 * ratio of 1, with no frame margins. It writes this as JSON to a temporary file and points
 * QT_QPA_PLATFORM at that file. The returned file deletes itself when destroyed.
 */
#include "ui/qt/offscreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tkz::ui::qt {

std::unique_ptr<QTemporaryFile> configureOffscreen(int widthPx, int heightPx) {
    const QJsonObject screen{{"name", "tkz"},
                             {"x", 0},
                             {"y", 0},
                             {"width", widthPx},
                             {"height", heightPx},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    const QJsonObject config{
        {"synchronizer", false}, {"windowFrameMargins", false}, {"screens", QJsonArray{screen}}};
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/tkz-offscreen-XXXXXX.json");
    // It returns before the variable is set, so a failure leaves the platform unchanged.
    if (!file->open()) return nullptr;
    const QByteArray json = QJsonDocument(config).toJson();
    if (file->write(json) != json.size() || !file->flush()) return nullptr;
    // encodeName converts the path to the local file-name encoding.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file->fileName()));
    return file;
}

}  // namespace tkz::ui::qt
