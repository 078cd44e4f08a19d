#include "ui/qt/process_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <iostream>

namespace tkz::ui::qt {

bool ProcessLauncher::launch(std::string_view program) {
    const auto exe = siblingProgram(program);
    if (!exe) {
        std::cerr << "launch refused: not a program of the suite: " << program << '\n';
        return false;
    }
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(*exe));
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        std::cerr << "launch failed: " << path.toStdString() << " not found\n";
        return false;
    }
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(QDir::currentPath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        std::cerr << "launch failed: " << path.toStdString() << " could not be started\n";
        return false;
    }
    return true;
}

std::unique_ptr<Launcher> makeLauncher() {
    if (const auto file = launchRecordFile()) return std::make_unique<RecordLauncher>(*file);
    return std::make_unique<ProcessLauncher>();
}

}  // namespace tkz::ui::qt
