/*
 * Qt back-ends for printed pages. paintPage maps a page's scale, taken as millimetres, onto a
 * device: PagePainter centres the scale in the area and multiplies by dots per millimetre. PdfSink
 * keeps the pages until finish(), then renders them into one A4 PDF in memory and writes it
 * atomically; PrinterSink sends each page at once as a job of its own; writePagePng renders a
 * single page as a PNG. printerMetrics measures text at the PDF's resolution. ensureGuiApplication
 * creates a QGuiApplication when none exists yet.
 */
#include "ui/qt/print_sinks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <variant>

#include "ui/file_write.h"
#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfDpi = 1200;
constexpr double kLineWidthMmPerPx = 0.1;  // a line of width 2 is 0.2 mm

// Metrics at a high resolution, divided back to millimetres.
class PrinterMetrics final : public FontMetrics {
public:
    PrinterMetrics() : device_(1, 1, QImage::Format_RGB32) {
        // 1200 / 25.4 x 1000 = 47244.09, rounded to 47244 dots per metre, so the image reports a
        // logical dpi of about 1200.
        const int dpm = static_cast<int>(kPdfDpi / kMmPerInch * 1000.0 + 0.5);
        device_.setDotsPerMeterX(dpm);
        device_.setDotsPerMeterY(dpm);
    }
    double lineHeightPx(const Font& font) const override {
        // Dividing by dots per millimetre turns device units into millimetres, the units the page
        // items are placed in.
        return QFontMetricsF(qtFont(font), &device_).lineSpacing() / dotsPerMm();
    }
    double textWidthPx(const Font& font, std::string_view text) const override {
        return QFontMetricsF(qtFont(font), &device_)
                   .horizontalAdvance(QString::fromUtf8(text.data(),
                                                        static_cast<qsizetype>(text.size()))) /
               dotsPerMm();
    }

private:
    double dotsPerMm() const { return device_.logicalDpiX() / kMmPerInch; }
    QImage device_;
};

// Paints one page: the page's scale is taken as millimetres, centred on the paint area.
class PagePainter {
public:
    PagePainter(QPainter& p, const PrintPage& page, QSizeF areaMm, double dotsPerMm)
        : p_(p), s_(page.scale), k_(dotsPerMm) {
        // The scale is centred on the area. With A4 at 210 mm and a scale 203.4 wide, ox_ = (210 -
        // 203.4) / 2 = 3.3 mm on each side.
        ox_ = (areaMm.width() - s_.width) / 2.0;
        oy_ = (areaMm.height() - s_.height) / 2.0;
    }
    void operator()(const TextItem& t) {
        const QFont font = qtFont(t.font);
        const QFontMetricsF fm(font, p_.device());
        p_.setFont(font);
        p_.setPen(QColor(t.color.r, t.color.g, t.color.b));
        // drawText places the baseline, so adding the ascent makes the item's y the top of the
        // text.
        p_.drawText(QPointF(px(t.x), py(t.y) + fm.ascent()), QString::fromStdString(t.text));
    }
    void operator()(const LineItem& l) {
        p_.setPen(pen(l.color, l.widthPx));
        p_.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
    }
    void operator()(const BoxItem& b) {
        const QRectF r =
            QRectF(QPointF(px(b.x1), py(b.y1)), QPointF(px(b.x2), py(b.y2))).normalized();
        if (b.filled) p_.fillRect(r, QColor(b.color.r, b.color.g, b.color.b));
        p_.setPen(pen(b.color, b.widthPx));
        // The brush is cleared so that the outline does not fill the box again with a brush left
        // over from earlier.
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }

private:
    QPen pen(Rgb c, int widthPx) const {
        QPen pen(QColor(c.r, c.g, c.b));
        // The width goes from pixels to millimetres to dots. At 1200 dpi, width 2 gives 0.2 mm x
        // 47.24 ≈ 9.45 dots.
        pen.setWidthF(widthPx * kLineWidthMmPerPx * k_);
        return pen;
    }
    // A scale coordinate becomes dots: x equal to s_.left lands at the margin ox_.
    double px(double x) const { return (ox_ + x - s_.left) * k_; }
    double py(double y) const { return (oy_ + y - s_.top) * k_; }

    QPainter& p_;
    Scale s_;
    double k_;
    double ox_ = 0;
    double oy_ = 0;
};

void paintPage(QPainter& painter, const PrintPage& page, QSizeF areaMm, double dotsPerMm) {
    PagePainter paint(painter, page, areaMm, dotsPerMm);
    for (const DrawItem& item : page.items) std::visit(paint, item);
}

class PdfSink final : public PrintSink {
public:
    explicit PdfSink(std::filesystem::path file) : file_(std::move(file)) {}

    void printPage(const PrintPage& page) override { pages_.push_back(page); }

    std::string finish() override {
        // A run without pages writes no file and reports nothing.
        if (pages_.empty()) return {};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(kPdfDpi);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
            writer.setCreator("TKZ");
            QPainter painter;
            if (!painter.begin(&writer)) throw PrintError("cannot write " + file_.string());
            const QSizeF area = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
            const double dotsPerMm = writer.resolution() / kMmPerInch;
            bool first = true;
            for (const PrintPage& page : pages_) {
                // A new page goes between pages, never before the first.
                if (!first) writer.newPage();
                first = false;
                paintPage(painter, page, area, dotsPerMm);
            }
            painter.end();
        }
        const QByteArray& bytes = buffer.data();
        if (!writeFileAtomically(file_.string(),
                                 std::string_view(bytes.constData(),
                                                  static_cast<std::size_t>(bytes.size())))) {
            throw fileNotWritten(file_);
        }
        return file_.string();
    }

private:
    std::filesystem::path file_;
    std::vector<PrintPage> pages_;
};

constexpr double kMaxPngDots = 12000.0;  // a side of a PNG, at most

}  // namespace

void writePagePng(const PrintPage& page, const std::filesystem::path& file, double dotsPerMm) {
    const double w = page.scale.width * dotsPerMm;
    const double h = page.scale.height * dotsPerMm;
    // Written as a negation so that NaN sizes fail too. Each side must be between 1 and 12000
    // dots.
    if (!(w >= 1.0 && h >= 1.0 && w <= kMaxPngDots && h <= kMaxPngDots)) {
        throw PrintError("cannot write " + file.string() + ": picture size out of range");
    }
    QImage image(static_cast<int>(w + 0.5), static_cast<int>(h + 0.5), QImage::Format_RGB32);
    // The dots per millimetre are stored in the image, so the PNG carries its resolution.
    const int dpm = static_cast<int>(dotsPerMm * 1000.0 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // A new QImage holds undefined pixels, so the page starts white.
    image.fill(Qt::white);
    {
        // The painter is ended at the close of this block, before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The area equals the scale here, so the centring offsets are zero and the page fills the
        // image.
        paintPage(painter, page, QSizeF(page.scale.width, page.scale.height), dotsPerMm);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw PrintError("cannot write " + file.string());
    if (!writeFileAtomically(file.string(),
                             std::string_view(bytes.constData(),
                                              static_cast<std::size_t>(bytes.size())))) {
        throw fileNotWritten(file);
    }
}

namespace {

class PrinterSink final : public PrintSink {
public:
    explicit PrinterSink(QPrinterInfo info) : info_(std::move(info)) {}

    void printPage(const PrintPage& page) override {
        // Each page gets a new QPrinter and its own begin and end, so each page is a print job of
        // its own.
        QPrinter printer(info_, QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("TKZ"));
        // With full-page mode, coordinates start at the paper's edge, which matches using
        // paperRect as the area.
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer)) {
            throw PrintError("cannot print on " + info_.printerName().toStdString());
        }
        const QRectF paper = printer.paperRect(QPrinter::Millimeter);
        paintPage(painter, page, paper.size(), printer.resolution() / kMmPerInch);
        painter.end();  // one page, one job
    }

    // The printer's name is the answer even when no page was printed.
    std::string finish() override { return info_.printerName().toStdString(); }

private:
    QPrinterInfo info_;
};

}  // namespace

const FontMetrics& printerMetrics() {
    // A function-local static: built once, on first use.
    static const PrinterMetrics metrics;
    return metrics;
}

std::unique_ptr<PrintSink> makePdfSink(const std::filesystem::path& file) {
    return std::make_unique<PdfSink>(file);
}

std::unique_ptr<PrintSink> makePrinterSink(const std::string& name) {
    // The name "default" means the system's default printer; any other name is looked up as given.
    QPrinterInfo info = name == "default" ? QPrinterInfo::defaultPrinter()
                                          : QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull()) {
        throw PrintError(name == "default" ? std::string("no default printer")
                                           : "no printer named \"" + name + "\"");
    }
    return std::make_unique<PrinterSink>(std::move(info));
}

std::unique_ptr<PrintSink> makePrintSink(const std::filesystem::path& pdfFile) {
    // A non-empty TKZ_PRINTER sends the run to that printer; when it is unset or empty, the run
    // goes to the PDF file.
    if (const char* printer = std::getenv("TKZ_PRINTER"); printer != nullptr && *printer != '\0') {
        return makePrinterSink(printer);
    }
    return makePdfSink(pdfFile);
}

void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // An existing platform setting is kept; without one, offscreen lets this run with no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        // A private runtime folder keeps Qt from warning about its absence.
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) /
                                          ("tkz-runtime-" + std::to_string(getuid()));
        std::filesystem::create_directory(dir, ec);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
        if (!ec) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // These are static because QGuiApplication keeps references to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "tkz";
    static char* argv[] = {name, nullptr};
    // The process keeps the locale it had: QGuiApplication takes the desktop's, and the
    // messages of the tkz command (the system's words among them) would change language
    // half-way through a run.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    // The application is static, so it is created once and lives until the process exits.
    static QGuiApplication app(argc, argv);
    // Puts back the locale the process had before the application changed it.
    std::setlocale(LC_ALL, locale.c_str());
    installFontSubstitutions();
}

}  // namespace tkz::ui::qt
