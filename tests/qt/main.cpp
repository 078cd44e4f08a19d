// The Qt tests need a QApplication before anything touches fonts or widgets, on the
// offscreen platform with a realistic 1280 x 1024 screen unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <memory>

#include "ui/qt/offscreen.h"
#include "ui/qt/qt_fonts.h"

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::unique_ptr<QTemporaryFile> screenConfig;
    if (platform.isEmpty() || platform == "offscreen")
        screenConfig = tkz::ui::qt::configureOffscreen(1280, 1024);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/tkz-runtime-qt-tests";
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    // No test may ever start a real window program: launches are only recorded.
    if (qEnvironmentVariableIsEmpty("TKZ_LAUNCH"))
        qputenv("TKZ_LAUNCH",
                "record:" + QFile::encodeName(QDir::tempPath() + "/tkz-qt-tests-launches.txt"));
    QApplication app(argc, argv);
    tkz::ui::qt::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
