// The real workstation window (tkzaut_m, built beside these tests) on the offscreen screen:
// the scripted session of tests/workstation/scripts, then what the window painted.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

namespace {

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Pixels in the rectangle that are much darker than the window's light face.
int darkPixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

// A rectangle given as fractions of the 1280 x 1024 screen.
QRect fractions(double left, double top, double width, double height) {
    return QRect(int(left * 1280), int(top * 1024), int(width * 1280), int(height * 1024));
}

TEST(WorkstationWindow, ScriptedSessionPaintsTheMenuAndTheHelpPage) {
    const QString program = QString::fromUtf8(TKZ_BIN_DIR) + "/tkzaut_m";
    ASSERT_TRUE(QFile::exists(program)) << "build tkzaut_m first: " << program.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script =
        QString::fromUtf8(TKZ_SOURCE_DIR) + "/tests/workstation/scripts/menu_help.txt";

    QProcess run;
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TKZ_LAUNCH", "record:" + dir.filePath("launches.txt"));
    run.setProcessEnvironment(env);
    run.start(program, {"--offscreen", "--events", script});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    // The dumps: the menu with its four usable commands, then the help page.
    const QString menu = readAll(dir.filePath("d.txt"));
    EXPECT_TRUE(menu.contains("control name=Command1 visible=1 enabled=1")) << menu.toStdString();
    EXPECT_TRUE(menu.contains("control name=Command2 visible=1 enabled=0"));
    EXPECT_TRUE(menu.contains("control name=Command8 visible=1 enabled=1"));
    EXPECT_TRUE(menu.contains("control name=Command20 visible=1 enabled=1"));
    const QString help = readAll(dir.filePath("h.txt"));
    EXPECT_TRUE(help.contains("text=\"CARICO  E  AZIONAMENTO\"")) << help.toStdString();

    // The pictures: the window at the size of the screen; the command's caption painted in
    // its button; the help page's lines in the text area, where the menu has nothing.
    const QImage menuShot(dir.filePath("menu.png"));
    const QImage helpShot(dir.filePath("help.png"));
    ASSERT_FALSE(menuShot.isNull());
    ASSERT_FALSE(helpShot.isNull());
    EXPECT_EQ(menuShot.size(), QSize(1280, 1024));
    EXPECT_GT(darkPixels(menuShot, fractions(.03, .10, .18, .05)), 50);  // "apri file"
    const QRect textBand = fractions(.05, .35, .90, .40);
    EXPECT_LT(darkPixels(menuShot, textBand), 20);
    EXPECT_GT(darkPixels(helpShot, textBand), 2000);
    // The help page hides the command bar: nothing in the place of "Esc = uscita".
    const QRect exitButton = fractions(.79, .82, .18, .05);
    EXPECT_GT(darkPixels(menuShot, exitButton), 50);
    EXPECT_EQ(darkPixels(helpShot, exitButton), 0);
}

TEST(WorkstationWindow, TheThreeStepsTypedIntoTheRealBoxesEnableEveryOutput) {
    const QString program = QString::fromUtf8(TKZ_BIN_DIR) + "/tkzaut_m";
    ASSERT_TRUE(QFile::exists(program)) << "build tkzaut_m first: " << program.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = QString::fromUtf8(TKZ_SOURCE_DIR) + "/data";
    for (const char* name : {"Dhf1", "Dhf2", "Dhf3", "Dhf4", "Dhf5", "CODICI"})
        ASSERT_TRUE(QFile::copy(data + "/" + name, dir.filePath(name))) << name;
    const QString script =
        QString::fromUtf8(TKZ_SOURCE_DIR) + "/tests/workstation/scripts/steps_three_steps.txt";

    QProcess run;
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TKZ_LAUNCH", "record:" + dir.filePath("launches.txt"));
    env.insert("TKZ_GEOMETRY_DIR", data);
    run.setProcessEnvironment(env);
    run.start(program, {"--offscreen", "--events", script});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    // The keys went through the real line edits: the duty was taken and the set loaded.
    const QString end = readAll(dir.filePath("steps_end.txt"));
    for (int n : {11, 12, 13, 19}) {
        const QString head = QString("control name=Command%1 visible=1 enabled=1").arg(n);
        EXPECT_TRUE(end.contains(head)) << head.toStdString() << "\n" << end.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("Dhf")));  // read-only mode leaves no working set
    EXPECT_FALSE(QFile::exists(dir.filePath("launches.txt")));
    const QImage shot(dir.filePath("steps.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(darkPixels(shot, fractions(.03, .22, .30, .05)), 50);  // "output video sintetico"
}

}  // namespace
