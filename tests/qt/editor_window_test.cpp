// The real editor window (tkzdati, built beside these tests) on the offscreen screen: the
// scripted session of tests/archive/scripts, then what the window painted and the files the
// session left: the archived set and the PDF of its sheet.
#include <gtest/gtest.h>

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

int darkPixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

QRect fractions(double left, double top, double width, double height) {
    return QRect(int(left * 1280), int(top * 1024), int(width * 1280), int(height * 1024));
}

TEST(EditorWindow, ScriptedSessionEditsArchivesAndPrintsASet) {
    const QString program = QString::fromUtf8(TKZ_BIN_DIR) + "/tkzdati";
    ASSERT_TRUE(QFile::exists(program)) << "build tkzdati first: " << program.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = QString::fromUtf8(TKZ_SOURCE_DIR) + "/data/";
    for (int k = 1; k <= 5; ++k) {
        const QString name = "Dhf" + QString::number(k);
        ASSERT_TRUE(QFile::copy(data + name, dir.filePath(name)));
    }
    const QString script =
        QString::fromUtf8(TKZ_SOURCE_DIR) + "/tests/archive/scripts/edit_and_archive.txt";

    QProcess run;
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("TKZ_PRINTER");
    run.setProcessEnvironment(env);
    run.start(program, {"--offscreen", "--events", script});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const QString shown = readAll(dir.filePath("data.txt"));
    EXPECT_TRUE(
        shown.contains("text=\"File n.3  -  Didascalia:  Acciaio bonificato / idem - "
                       "tempra a induzione estesa al piede\""))
        << shown.toStdString();
    const QString incompatible = readAll(dir.filePath("incompatibility.txt"));
    EXPECT_TRUE(incompatible.contains("text=\"POSSIBILI  INCOMPATIBILITA'  O ANOMALIE\""));
    EXPECT_TRUE(incompatible.contains("text=\"-  nessuna riscontrata\""))
        << incompatible.toStdString();

    // Set 7 holds the change; the sheet went to a PDF whose place the window told.
    const QString seven = readAll(dir.filePath("Dhf7"));
    EXPECT_TRUE(seven.startsWith("\"Dhf7\",")) << seven.toStdString();
    EXPECT_TRUE(seven.section("\r\n", 0, 0).endsWith(",1.4,1.5")) << seven.toStdString();
    const QString pdf = dir.filePath("tkzdati-7.pdf");
    QFile sheet(pdf);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.read(5) == "%PDF-");
    EXPECT_TRUE(readAll(dir.filePath("printed.txt")).contains("Dati Tkz stampati in " + pdf));

    // The picture: the data page's lines in the cells, nothing where the prompts would be.
    const QImage shot(dir.filePath("data.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1280, 1024));
    EXPECT_GT(darkPixels(shot, fractions(.03, .15, .50, .03)), 200);  // row 1
    EXPECT_GT(darkPixels(shot, fractions(.03, .84, .50, .03)), 200);  // row 24
    EXPECT_GT(darkPixels(shot, fractions(.79, .05, .18, .05)), 50);   // "Esc = uscita"
}

}  // namespace
